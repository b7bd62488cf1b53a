// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/Gallery.h"

#include "assets/BoneAnimationOps.h"
#include "assets/TextureService.h"
#include "common/FigureType.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "looks/Eyes.h"
#include "looks/FaceParts.h"
#include "looks/FigureSprites.h"
#include "play/EyesPointer.h"
#include "scenes/SceneArt.h"

namespace {

// Row 0 shows the plain figures and row r those with pattern r, so a higher pattern count adds
// rows by itself.
constexpr int kRows = 1 + FigurePaint::kMaxPatternCount;
constexpr float kFigureSize = 0.24f;

// The orthographic size is half the view's height, so the view is 768 units tall whatever its
// width. Both galleries add the camera before loading any art, which is why it is there even when
// they return false. The figures lie at z 0 and slightly below, in front of the camera at -10.
engine::Camera& addCamera(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    camera.setOrthographicSize(384);
    camera.setBackgroundColor({0.55f, 0.80f, 0.95f, 1});
    return camera;
}

// One face of the face gallery: the clip it plays and the mouth picture put in
// place of the authored one; a laughing face laughs again whenever it stops.
struct FaceSample {
    FigureType figure;
    const char* clip;
    // Not used for the clip "Laught": showSample returns before it swaps the mouth.
    const char* mouth;
};

// The number of entries sets the number of columns in the face gallery.
constexpr FaceSample kFaceSamples[] = {
    {FigureType::Circle, "Normal", "happy_3"},   {FigureType::Square, "Sad", "sad_3"},
    {FigureType::Heart, "Agly", "agly"},         {FigureType::Star, "Think", "think_2"},
    {FigureType::Triangle, "Laught", "happy_4"},
};
constexpr float kNormalFaceSize = 0.34f;
constexpr float kMiniFaceSize = 0.2f;

// Asks every frame, so it starts the first laugh as well as the later ones. It is added to the
// face's own object, which keeps the plain pointer valid for as long as the component lives there.
class LaughOnAndOn : public engine::Component {
public:
    explicit LaughOnAndOn(Face& face) : face_(&face) {}
    void update() override {
        if (!face_->isLaughing()) face_->laugh();
    }

private:
    Face* face_;
};

// The faces worn by the gallery's first row, one per shape: every emotion, the
// laugh, and the small one-eyed face twice.
struct RowFace {
    FaceSample sample;
    // Picks the small face kind and, in buildGallery, the smaller body size too.
    bool mini;
};
// Indexed by column, so it needs an entry for each of kFigureTypes, in the same order. The body's
// shape comes from kFigureTypes; of the sample only the clip and the mouth are read.
constexpr RowFace kRowFaces[] = {
    {{FigureType::Circle, "Normal", "happy_3"}, false},
    {{FigureType::Heart, "Sad", "sad_3"}, false},
    {{FigureType::Triangle, "Agly", "agly"}, false},
    {{FigureType::Square, "Think", "think_2"}, false},
    {{FigureType::Star, "Laught", "happy_4"}, false},
    {{FigureType::Bean, "Normal", "happy_2"}, true},
    {{FigureType::Flower, "Laught", "happy_4"}, true},
};
constexpr float kMiniRowSize = 0.17f;

// Expects a face whose animation is already set, as addFace passes it straight from buildFace.
void showSample(Face& face, const FaceSample& sample) {
    face.show(true);
    engine::BoneAnimation& anim = *face.animation.get();
    // The string_view makes this compare the characters; two plain pointers would compare
    // addresses.
    const bool laughing = std::string_view(sample.clip) == "Laught";
    // laugh() takes charge of a laughing face, so no clip is played and no mouth swapped here.
    if (laughing) {
        face.gameObject().addComponent<LaughOnAndOn>(face);
        return;
    }
    // Undoes earlier swaps first, because the swap below looks for the authored picture,
    // "happy_1".
    anim.restoreTextures("Mouth");
    anim.play(sample.clip);
    BoneAnimationOps::swapImages(anim, "Mouth", "happy_1", sample.mouth);
}

// Hands the pressed mouse (or the first finger) to the eyes of every face shown.
class FollowThePointer : public engine::Component {
public:
    // Refs rather than pointers: an eye that no longer exists reads as null and is skipped in
    // update().
    std::vector<engine::Ref<Eyes>> eyes;

    void update() override {
        const auto reading = pointer_.read();
        // With nothing pressed the eyes are left to themselves.
        if (!reading) return;
        for (const engine::Ref<Eyes>& e : eyes)
            if (Eyes* live = e.get()) EyesPointer::show(*reading, *live);
    }

private:
    EyesPointer pointer_;
};

// The face becomes a child of the figure and so takes on its position, tilt and size.
Face& addFace(engine::GameObject& figure,
              const std::shared_ptr<const engine::BoneAnimationData>& animation,
              const FaceSample& sample, bool mini) {
    engine::GameObject& faceObject = figure.scene().createObject("Face", &figure.transform());
    // Just in front of the body, yet by less than the 0.001 between two figures, so that a face
    // never comes out in front of the next figure. The figure's z scale of 1 keeps this distance
    // as it is.
    faceObject.transform().setLocalPosition({0, 0, -0.0002f});
    Face& face = buildFace(faceObject, animation);
    if (mini) face.setFaceKind(FaceKind::Small);
    showSample(face, sample);
    return face;
}

// Uses the scene's service if there is one, so that a second is never added.
TextureService& textureService(engine::Scene& scene) {
    auto* textures = scene.findService<TextureService>();
    return textures ? *textures : scene.addService<TextureService>(scene);
}

}  // namespace

// Lays the figures out column by column over the camera's whole view. Only missing figure art
// makes it fail; without face art `animation` is null, the first row stays faceless and the
// pointer has no eyes to lead.
bool buildGallery(engine::Scene& scene) {
    TextureService& textures = textureService(scene);
    engine::Camera& camera = addCamera(scene);

    const auto figureLooks = loadFigureLooks(textures);
    if (!figureLooks) return false;
    // The faces are a bonus: the figures show without them.
    const auto animation = loadFaceLooks(textures);
    auto& follow = scene.createObject("FollowThePointer").addComponent<FollowThePointer>();
    const float height = 2 * camera.orthographicSize(), width = height * camera.aspect();
    const float columnWidth = width / static_cast<float>(kFigureTypes.size());
    const float rowHeight = height / static_cast<float>(kRows);
    for (std::size_t column = 0; column < kFigureTypes.size(); ++column) {
        const FigureType type = kFigureTypes[column];
        const std::vector<ColorEntry>& colors = figureLooks->colorsOf(type);
        for (int row = 0; row < kRows; ++row) {
            engine::GameObject& figure = scene.createObject(std::string(figureArtName(type)));
            // The half step centres a figure in its cell. With three rows of 256 units, y becomes
            // 256, 0 and -256.
            const float x = -width / 2 + columnWidth * (static_cast<float>(column) + 0.5f);
            const float y = height / 2 - rowHeight * (static_cast<float>(row) + 0.5f);
            // Gives each figure a depth of its own, so that overlapping ones have a fixed order:
            // row 1, column 2 lies at -0.009. The 7 must not be less than the number of columns,
            // or depths would repeat.
            figure.transform().setPosition(
                {x, y, -0.001f * static_cast<float>(row * 7 + static_cast<int>(column))});
            // A fixed tilt from -5 to 5 that looks random: column 3, row 1 gives 26 % 11 - 5 = -1.
            figure.transform().setLocalRotation(
                static_cast<float>((static_cast<int>(column) * 7 + row * 5) % 11 - 5));
            const bool miniRow = row == 0 && kRowFaces[column].mini;
            const float size = miniRow ? kMiniRowSize : kFigureSize;
            figure.transform().setLocalScale({size, size, 1});
            FigurePaint& looks = buildFigureSprites(figure, type, figureLooks->art, colors);
            // Wraps round the figure's colours, of which there must be at least one: column 1, row
            // 2 gives 5, which is index 1 of four.
            looks.setColorIndex(static_cast<std::int32_t>(
                (column + static_cast<std::size_t>(row) * 2) % colors.size()));
            if (row == 0 && animation)
                follow.eyes.push_back(
                    addFace(figure, animation, kRowFaces[column].sample, kRowFaces[column].mini)
                        .eyes);
            if (row > 0) looks.showPatternAtOnce(row, type);
        }
    }
    return true;
}

// Needs both kinds of art and checks for them before it makes a figure, so a failure leaves no
// half-built rows.
bool buildFaceGallery(engine::Scene& scene) {
    TextureService& textures = textureService(scene);
    engine::Camera& camera = addCamera(scene);
    const auto figureLooks = loadFigureLooks(textures);
    const auto animation = loadFaceLooks(textures);
    if (!figureLooks || !animation) return false;
    auto& follow = scene.createObject("FollowThePointer").addComponent<FollowThePointer>();
    const float height = 2 * camera.orthographicSize(), width = height * camera.aspect();
    const float columnWidth = width / static_cast<float>(std::size(kFaceSamples));
    int placed = 0;
    for (const bool mini : {false, true}) {
        // In the 768-unit view the normal row lies at 128 and the small one at -192.
        const float y = mini ? -height / 4 : height / 6;
        const float size = mini ? kMiniFaceSize : kNormalFaceSize;
        for (std::size_t column = 0; column < std::size(kFaceSamples); ++column) {
            const FaceSample& sample = kFaceSamples[column];
            engine::GameObject& figure =
                scene.createObject(std::string(figureArtName(sample.figure)));
            const float x = -width / 2 + columnWidth * (static_cast<float>(column) + 0.5f);
            // `placed` counts on across both rows, so that no two figures share a depth.
            figure.transform().setPosition({x, y, -0.001f * static_cast<float>(placed++)});
            figure.transform().setLocalScale({size, size, 1});
            const std::vector<ColorEntry>& colors = figureLooks->colorsOf(sample.figure);
            FigurePaint& looks =
                buildFigureSprites(figure, sample.figure, figureLooks->art, colors);
            // `mini` adds 1, which gives the small figure the colour after its large twin's: with
            // five colours, column 2 gets index 1 and then 2.
            looks.setColorIndex(static_cast<std::int32_t>((column * 3 + mini) % colors.size()));

            follow.eyes.push_back(addFace(figure, animation, sample, mini).eyes);
        }
    }
    return true;
}
