/*
 * Lays out still figures for looking at, with no play controller: BuildGallery shows each shape in
 * a column, plain with a face on top and with one pattern per row below, and BuildFaceGallery
 * shows a few faces in a large and a small row. Both add a camera first, because the grid is
 * measured from its view, then load the art and build each figure's sprites before its face. They
 * return false when something they need does not load, with the camera already in the scene.
 */
#include "app/Gallery.h"

#include "assets/SmoothMoviesController.h"
#include "common/FigureType.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "looks/FaceParts.h"
#include "looks/ItemColorTable.h"
#include "looks/ItemSprites.h"

namespace {

// Row 0 has no pattern; every further row shows the pattern of its own number.
constexpr int kRows = 1 + ItemColorController::MAX_PATTERN_COUNT;
constexpr float kFigureSize = 0.24f;

engine::Camera& addCamera(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    // Half the height of the view, so the grids below share out 768 units from top to bottom.
    camera.setOrthographicSize(384);
    camera.setBackgroundColor({0.55f, 0.80f, 0.95f, 1});
    return camera;
}

// One face of the face gallery: the clip it plays and the mouth picture put in
// place of the authored one; a laughing face laughs again whenever it stops.
struct FaceSample {
    FIGURE_TYPE figure;
    const char* clip;
    // Not used by a "Laught" sample, for which showSample returns before the mouth is changed.
    const char* mouth;
};

constexpr FaceSample kFaceSamples[] = {
    {FIGURE_TYPE::circle, "Normal", "happy_3"},   {FIGURE_TYPE::square, "Sad", "sad_3"},
    {FIGURE_TYPE::hart, "Agly", "agly"},          {FIGURE_TYPE::star, "Think", "think_2"},
    {FIGURE_TYPE::triangle, "Laught", "happy_4"},
};
constexpr float kNormalFaceSize = 0.34f;
constexpr float kMiniFaceSize = 0.2f;

class LaughOnAndOn : public engine::Component {
public:
    // Keeps a plain pointer, so the face must live as long as this component; showSample puts it
    // on the face's own object.
    explicit LaughOnAndOn(FaceController& face) : face_(&face) {}
    void update() override {
        if (!face_->IsLaught()) face_->Laught();
    }

private:
    FaceController* face_;
};

// The faces worn by the gallery's first row, one per shape: every emotion, the
// laugh, and the small one-eyed face twice.
struct RowFace {
    FaceSample sample;
    bool mini;
};
// Picked by column, so it needs an entry for every element of kFigureTypes. The shape drawn comes
// from kFigureTypes, so keep the order here in step with it.
constexpr RowFace kRowFaces[] = {
    {{FIGURE_TYPE::circle, "Normal", "happy_3"}, false},
    {{FIGURE_TYPE::hart, "Sad", "sad_3"}, false},
    {{FIGURE_TYPE::triangle, "Agly", "agly"}, false},
    {{FIGURE_TYPE::square, "Think", "think_2"}, false},
    {{FIGURE_TYPE::star, "Laught", "happy_4"}, false},
    {{FIGURE_TYPE::bean, "Normal", "happy_2"}, true},
    {{FIGURE_TYPE::flower, "Laught", "happy_4"}, true},
};
constexpr float kMiniRowSize = 0.17f;

void showSample(FaceController& face, const FaceSample& sample) {
    face.Show(true);
    engine::BoneAnimation& anim = *face.selfAnim.get();
    // Compared as a string_view, since == on two char pointers would compare addresses, not text.
    const bool laughing = std::string_view(sample.clip) == "Laught";
    if (laughing) {
        // Starts no clip here: the component's first update finds the face not laughing and starts
        // the laugh.
        face.gameObject().addComponent<LaughOnAndOn>(face);
        return;
    }
    // The swap below looks for "happy_1", so the mouth gets its authored pictures back first; a
    // picture changed earlier would not be found.
    anim.restoreTextures("Mouth");
    anim.play(sample.clip);
    SmoothMoviesController::ChangeImages(anim, "Mouth", "happy_1", sample.mouth);
}

void addFace(engine::GameObject& figure,
             const std::shared_ptr<const engine::BoneAnimationData>& animation,
             const FaceSample& sample, bool mini) {
    engine::GameObject& faceObject = figure.scene().createObject("Face", &figure.transform());
    // Slightly nearer to the camera, which stands at z -10, than the figure itself. The step is
    // smaller than the 0.001 between figures, so a face stays behind a figure placed in front of
    // its own.
    faceObject.transform().setLocalPosition({0, 0, -0.0002f});
    FaceController& face = BuildFace(faceObject, animation);
    // The face type is set before the sample is shown, so the clip and mouth go to the face that
    // stays in view.
    if (mini) face.CurrentFaceType(FaceController::FACE_TYPE::mini);
    showSample(face, sample);
}

}  // namespace

bool BuildGallery(engine::Scene& scene) {
    engine::Camera& camera = addCamera(scene);

    const auto art = FigureArt::Load();
    if (!art) return false;
    // The faces are a bonus: the figures show without them.
    const auto animation = LoadFaceAnimation();
    const float height = 2 * camera.orthographicSize(), width = height * camera.aspect();
    const float columnWidth = width / static_cast<float>(kFigureTypes.size());
    const float rowHeight = height / static_cast<float>(kRows);
    for (std::size_t column = 0; column < kFigureTypes.size(); ++column) {
        const FIGURE_TYPE type = kFigureTypes[column];
        // A missing colour table becomes an empty list: the figure is still built, but no colour
        // is chosen for it.
        auto colors =
            ItemColorTable::Load(FigureArtName(type)).value_or(std::vector<ItemColorStruct>{});
        for (int row = 0; row < kRows; ++row) {
            engine::GameObject& figure = scene.createObject(std::string(FigureArtName(type)));
            const float x = -width / 2 + columnWidth * (static_cast<float>(column) + 0.5f);
            const float y = height / 2 - rowHeight * (static_cast<float>(row) + 0.5f);
            // Gives each figure a depth of its own, so overlapping ones have a fixed order. The
            // factor 7 is the number of columns: row 1, column 2 gets -0.009. With more columns
            // than that, depths would repeat between rows.
            figure.transform().setPosition(
                {x, y, -0.001f * static_cast<float>(row * 7 + static_cast<int>(column))});
            // A fixed tilt from -5 to 5 that differs between neighbours and is the same on every
            // run: column 3, row 2 gives 31 % 11 - 5 = 4.
            figure.transform().setLocalRotation(
                static_cast<float>((static_cast<int>(column) * 7 + row * 5) % 11 - 5));
            const bool miniRow = row == 0 && kRowFaces[column].mini;
            const float size = miniRow ? kMiniRowSize : kFigureSize;
            figure.transform().setLocalScale({size, size, 1});
            ItemColorController& looks = BuildItemSprites(figure, type, *art, colors);
            // The check also guards the remainder below against a division by zero. Each row moves
            // on by two colours: with 5 colours, column 3 in row 2 takes (3 + 4) % 5 = 2.
            if (!colors.empty())
                looks.CurrentColor(static_cast<std::int32_t>(
                    (column + static_cast<std::size_t>(row) * 2) % colors.size()));
            if (row == 0 && animation)
                addFace(figure, animation, kRowFaces[column].sample, kRowFaces[column].mini);
            if (row > 0) {
                // The texture for this shape and pattern is set before the pattern is shown.
                looks.patternSprite->setTexture(
                    ItemColorController::PatternTextureName(static_cast<std::int32_t>(type), row));
                looks.ShowPatternImmediately(row);
            }
        }
    }
    return true;
}

bool BuildFaceGallery(engine::Scene& scene) {
    engine::Camera& camera = addCamera(scene);
    const auto art = FigureArt::Load();
    const auto animation = LoadFaceAnimation();
    // Here the faces are the point, so a missing animation fails the build, unlike in
    // BuildGallery.
    if (!art || !animation) return false;
    const float height = 2 * camera.orthographicSize(), width = height * camera.aspect();
    const float columnWidth = width / static_cast<float>(std::size(kFaceSamples));
    int placed = 0;
    for (const bool mini : {false, true}) {
        // The rows are not placed evenly about the middle: in a view 768 units high the large
        // faces sit at 128 and the small ones at -192.
        const float y = mini ? -height / 4 : height / 6;
        const float size = mini ? kMiniFaceSize : kNormalFaceSize;
        for (std::size_t column = 0; column < std::size(kFaceSamples); ++column) {
            const FaceSample& sample = kFaceSamples[column];
            engine::GameObject& figure =
                scene.createObject(std::string(FigureArtName(sample.figure)));
            const float x = -width / 2 + columnWidth * (static_cast<float>(column) + 0.5f);
            // The counter runs on through both rows, so the ten figures get depths from 0 to
            // -0.009 with none repeated.
            figure.transform().setPosition({x, y, -0.001f * static_cast<float>(placed++)});
            figure.transform().setLocalScale({size, size, 1});
            auto colors = ItemColorTable::Load(FigureArtName(sample.figure))
                              .value_or(std::vector<ItemColorStruct>{});
            ItemColorController& looks = BuildItemSprites(figure, sample.figure, *art, colors);
            // The flag adds 1 for the small row, so a shape takes the next colour there: with 5
            // colours, column 2 gives 6 % 5 = 1 above and 7 % 5 = 2 below.
            if (!colors.empty())
                looks.CurrentColor(static_cast<std::int32_t>((column * 3 + mini) % colors.size()));

            addFace(figure, animation, sample, mini);
        }
    }
    return true;
}
