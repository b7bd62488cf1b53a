#include "app/Gallery.h"

#include "common/FigureType.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/Screenshot.h"
#include "looks/ItemColorTable.h"
#include "looks/ItemSprites.h"

namespace {

constexpr int kRows = 1 + ItemColorController::MAX_PATTERN_COUNT;
constexpr float kFigureSize = 0.24f;

}  // namespace

bool BuildGallery(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    camera.setOrthographicSize(384);
    camera.setBackgroundColor({0.55f, 0.80f, 0.95f, 1});

    const auto art = FigureArt::Load();
    if (!art) return false;
    const float height = 2 * camera.orthographicSize(), width = height * camera.aspect();
    const float columnWidth = width / static_cast<float>(kFigureTypes.size());
    const float rowHeight = height / static_cast<float>(kRows);
    for (std::size_t column = 0; column < kFigureTypes.size(); ++column) {
        const FIGURE_TYPE type = kFigureTypes[column];
        auto colors =
            ItemColorTable::Load(FigureArtName(type)).value_or(std::vector<ItemColorStruct>{});
        for (int row = 0; row < kRows; ++row) {
            engine::GameObject& figure = scene.createObject(std::string(FigureArtName(type)));
            const float x = -width / 2 + columnWidth * (static_cast<float>(column) + 0.5f);
            const float y = height / 2 - rowHeight * (static_cast<float>(row) + 0.5f);
            figure.transform().setPosition(
                {x, y, -0.001f * static_cast<float>(row * 7 + static_cast<int>(column))});
            figure.transform().setLocalRotation(
                static_cast<float>((static_cast<int>(column) * 7 + row * 5) % 11 - 5));
            figure.transform().setLocalScale({kFigureSize, kFigureSize, 1});
            ItemColorController& looks = BuildItemSprites(figure, type, *art, colors);
            if (!colors.empty())
                looks.CurrentColor(static_cast<std::int32_t>(
                    (column + static_cast<std::size_t>(row) * 2) % colors.size()));
            if (row > 0) {
                looks.patternSprite->setTexture(
                    ItemColorController::PatternTextureName(static_cast<std::int32_t>(type), row));
                looks.ShowPatternImmediately(row);
            }
        }
    }
    return true;
}

bool RenderGallery(const std::filesystem::path& file, int width, int height) {
    engine::Scene scene;
    // The screen takes the picture's size before the textures are chosen for it.
    scene.addService<engine::Graphics>(scene, std::make_unique<engine::NullBackend>(width, height));
    if (!BuildGallery(scene)) return false;
    scene.frame(0);
    return engine::saveScreenshot(scene, file, width, height);
}
