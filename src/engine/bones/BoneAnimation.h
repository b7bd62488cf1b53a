// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 2D bone animation: bones that each show one texture of an atlas, moved by
// named clips. Each bone is a child scene object (parented to its parent bone
// or to the animation's object), so others can read and move it; clips write
// only the channels they key, and what nobody writes keeps its last value.
//
// Playback runs in update() on game time. Several clips can play at once; each
// frame they are applied by layer, then by start order, so a later-started
// clip overrides the bones it keys. A clip that reaches its end (its last
// frame forwards, frame 0 backwards) stops there; a looping clip wraps. While
// a clip plays at a speed other than 0 the animation keeps the scene awake; a
// clip held at speed 0 shows its frame every frame and changes nothing.
// Trigger frames that playback reaches (the frame a clip starts from
// included) change bone depths at once and raise user trigger events,
// delivered to the listeners after the frame's pose.
//
// Drawing: one quad per visible bone, farthest depth first (equal depths in
// source order, later bones in front), all at the animation object's z. A
// bone's texture goes through the replacements made on that bone, and draws
// with the first material whose main texture is named like the texture's
// atlas (the "mesh", rebuilt when materials are swapped).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bones/BoneAnimationData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

// One bone of an animation's source list.
class Bone {
public:
    const std::string& name() const { return name_; }
    int materialIndex() const { return material_; }  // into the materials; negative: none
    int boneDataIndex() const { return dataIndex_; }
    int depth() const { return depth_; }
    // The bone's scene object; valid while the animation's object lives.
    GameObject& gameObject() const { return *object_.get(); }
    Transform& transform() const { return object_.get()->transform(); }
    // An inactive bone (and what hangs from it) is not drawn.
    bool active() const { return object_ && object_->activeSelf(); }
    void setActive(bool active);
    Color color() const { return color_; }

private:
    friend class BoneAnimation;
    std::string name_;
    int material_ = -1;
    int dataIndex_ = 0;
    int depth_ = 0;
    Ref<GameObject> object_;
    int texture_ = -1;      // shown texture, an index into the bone's own atlas
    int textureClip_ = -1;  // the clip that keyed it; -1: the bind texture
    Color color_ = Color::white();
};

// The playback state of one clip.
struct ClipState {
    const AnimationClip* clip = nullptr;
    float frame = 0;  // current frame, 0..length
    // 1: the clip's frame rate; negative: backwards. Change it through
    // BoneAnimation::setSpeed, which tells the scene whether the clip still moves.
    float speed = 1;
    bool playing = false;

    // Length in frames.
    float length() const { return clip->frames; }
    // Lengths of the clip played per second at the present speed.
    float normalizedSpeed() const;

private:
    friend class BoneAnimation;
    long order_ = 0;
    bool fresh_ = false;  // started and not yet stepped
};

struct UserTriggerEvent {
    std::string tag;
    std::string clipName;
    std::string boneName;
    float frame = 0;
};

class BoneAnimation : public Renderer {
public:
    using UserTriggerListener = std::function<void(const UserTriggerEvent&)>;

    // No data: an animation without bones, materials or clips.
    explicit BoneAnimation(std::shared_ptr<const BoneAnimationData> data);

    const BoneAnimationData* data() const { return data_.get(); }

    // Bones in source order.
    const std::vector<Bone>& bones() const { return bones_; }
    // First bone of that name; -1 / none when there is none.
    int boneIndex(std::string_view name) const;
    Bone* bone(std::string_view name);
    const Bone* bone(std::string_view name) const;

    // The source materials (one per atlas, showing a placeholder texture
    // named like the atlas until swapped); none without data.
    const std::vector<std::shared_ptr<Material>>* materials() const;
    const std::vector<std::shared_ptr<const TextureAtlas>>& atlases() const;
    // Puts `replacement` in the slots holding `old`, then rebuilds the mesh.
    void swapMaterial(const Material& old, std::shared_ptr<Material> replacement);
    // Rebinds atlases to materials by their main textures' names.
    void rebuildMesh();

    // Playback.
    int clipIndex(std::string_view name) const;
    ClipState* state(std::string_view clipName);
    const ClipState* state(std::string_view clipName) const;
    // Plays the clip from its current frame at its speed; one that stands at
    // its end in its direction of travel starts over. Playing a playing clip
    // makes it the latest started. Unknown names do nothing.
    void play(std::string_view clipName);
    // Stops the clip and rewinds it to frame 0.
    void stop(std::string_view clipName);
    void stopAll();
    bool isPlaying(std::string_view clipName) const;
    // The clip's speed (see ClipState::speed), playing or not; at 0 a playing
    // clip holds its frame. Unknown names do nothing.
    void setSpeed(std::string_view clipName, float speed);
    // Advances every playing clip by `dt` seconds, applies the pose, then
    // delivers the user trigger events passed (update() does this with the
    // frame's game time).
    void advance(float dt);

    // Trigger frames of this animation (a copy of the data's, free to change).
    std::vector<TriggerFrame>& triggerFrames() { return triggerFrames_; }
    // Listeners live as long as `owner`.
    void addUserTriggerListener(const Component& owner, UserTriggerListener listener);

    // Texture replacement on the first bone named `bone`: wherever it shows
    // (fromAtlas, fromId), show (toAtlas, toId) instead, in every clip and in
    // its bind texture. Replacements apply in the order made, so a later one
    // can replace what an earlier one put in. The replacement atlas draws
    // through the material named like it.
    void replaceTexture(std::string_view bone, std::shared_ptr<const TextureAtlas> fromAtlas,
                        std::string fromId, std::shared_ptr<const TextureAtlas> toAtlas,
                        std::string toId);
    // The same, only where the texture was keyed by the clip `clipName`.
    void replaceTextureInClip(std::string_view clipName, std::string_view bone,
                              std::shared_ptr<const TextureAtlas> fromAtlas, std::string fromId,
                              std::shared_ptr<const TextureAtlas> toAtlas, std::string toId);
    // Undoes every replacement made on the first bone named `bone`.
    void restoreTextures(std::string_view bone);

    struct ShownTexture {
        const TextureAtlas* atlas = nullptr;  // none: the bone shows nothing
        int index = -1;
        std::string name() const;
    };
    // What the bone shows now, replacements included.
    ShownTexture shownTexture(int bone) const;

    // Drawing on or off; playback and events go on either way.
    bool rendererEnabled() const { return rendererEnabled_; }
    void setRendererEnabled(bool enabled) { rendererEnabled_ = enabled; }

    // While on, clips show their whole frames only: the pose changes at a clip's
    // own frame rate, so that a picture drawn only when it changes is drawn that
    // often (a clip of 30 frames a second, 30 times a second). Playback, triggers
    // and a clip's end are as ever.
    bool wholeFrames() const { return wholeFrames_; }
    void setWholeFrames(bool whole) { wholeFrames_ = whole; }

    void awake() override;
    void update() override;
    // Cost: a sort of the bones and one quad per visible bone.
    void collect(DrawList& out) const override;
    // The box around the drawn bones in the animation object's own space
    // (before its position, rotation and scale; z 0); a zero box at its origin
    // when nothing is drawn. Cost: one collect().
    Bounds localBounds() const;

private:
    struct Replacement {
        int bone;
        int clip;  // -1: every clip and the bind texture
        std::shared_ptr<const TextureAtlas> fromAtlas, toAtlas;
        std::string fromId, toId;
    };
    struct Listener {
        Ref<const Component> owner;
        UserTriggerListener call;
    };
    struct PendingEvent {
        int clip, bone;
        std::string tag;
        float frame;
    };

    void addReplacement(int clip, std::string_view bone,
                        std::shared_ptr<const TextureAtlas> fromAtlas, std::string fromId,
                        std::shared_ptr<const TextureAtlas> toAtlas, std::string toId);
    // Moves the state by its speed over dt, firing the triggers passed.
    void step(int clip, ClipState& s, float dt, std::vector<PendingEvent>& events);
    // Triggers of `clip` with frames in [lo, hi] (ends left open when asked).
    void fire(int clip, float lo, bool loOpen, float hi, bool hiOpen, bool backwards,
              std::vector<PendingEvent>& events);
    void applyPose(int clip, float frame);
    void keepAwakeWhilePlaying();
    int materialSlot(std::string_view atlasName) const;

    std::shared_ptr<const BoneAnimationData> data_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<Bone> bones_;
    std::vector<ClipState> states_;
    std::vector<TriggerFrame> triggerFrames_;
    std::vector<Replacement> replacements_;
    std::vector<Listener> listeners_;
    std::vector<std::pair<std::string, int>> mesh_;  // atlas name -> material slot
    std::vector<int>
        sampled_;  // advance's clips in pose order, kept to spare an allocation per frame
    long nextOrder_ = 0;
    bool reposeDue_ = false;  // a clip stopped: the others' pose is shown again at the next step
    bool rendererEnabled_ = true;
    bool wholeFrames_ = false;
};

}  // namespace engine
