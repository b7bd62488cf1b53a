// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bones/BoneAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/bones/TrackSampling.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Drawn until the texture service swaps in the atlas image: fully transparent.
std::shared_ptr<Material> placeholderMaterial(const std::string& atlasName) {
    // The texture carries the atlas name because rebuildMesh() files slots under texture names;
    // bones can thus find their slot before the real image arrives.
    auto texture = Texture::create(4, 4);
    texture->setName(atlasName);
    auto material = Material::create(kSpriteShader, std::move(texture));
    material->setName(atlasName);
    return material;
}

}  // namespace

void Bone::setActive(bool active) {
    if (GameObject* o = object_.get()) o->setActive(active);
}

// Clip lengths per second: speed 1 at 30 fps over 60 frames gives 0.5. An empty clip gives 0
// instead of a division by zero.
float ClipState::normalizedSpeed() const {
    return length() > 0 ? speed * clip->fps / length() : 0.0f;
}

std::string BoneAnimation::ShownTexture::name() const {
    return atlas && index >= 0 ? atlas->entries()[static_cast<std::size_t>(index)].name
                               : std::string();
}

BoneAnimation::BoneAnimation(std::shared_ptr<const BoneAnimationData> data)
    : data_(std::move(data)) {
    // Without data the lists stay empty, and the lookups by clip name find nothing.
    if (!data_) return;
    for (const std::string& name : data_->materials)
        materials_.push_back(placeholderMaterial(name));
    // states_ keeps the order of the data's clips, so one clip index serves both. The pointers
    // into the clips hold because data_ keeps them alive.
    for (const AnimationClip& clip : data_->clips) {
        states_.emplace_back();
        states_.back().clip = &clip;
    }
    triggerFrames_ = data_->triggerFrames;
    rebuildMesh();
}

void BoneAnimation::awake() {
    // The bones are built once; a second call would otherwise add a second set of objects.
    if (!data_ || !bones_.empty()) return;
    bones_.reserve(data_->bones.size());
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        const BoneData& d = data_->bones[i];
        // A parent must stand before its children in the data, as it is looked up among the bones
        // already made. A negative parent hangs the bone on this object itself.
        Transform& parent =
            d.parent < 0 ? transform() : bones_[static_cast<std::size_t>(d.parent)].transform();
        GameObject& o = scene().createObject(d.name, &parent);
        o.setLayer(gameObject().layer());
        o.transform().setLocalPosition(Vec3(d.position, 0));
        o.transform().setLocalRotation(d.rotation);
        o.transform().setLocalScale({d.scale.x, d.scale.y, 1});
        Bone b;
        b.name_ = d.name;
        b.material_ = d.material;
        b.dataIndex_ = static_cast<int>(i);
        b.depth_ = d.depth;
        b.object_ = &o;
        b.texture_ = d.texture;
        bones_.push_back(std::move(b));
    }
}

void BoneAnimation::update() {
    advance(Time::deltaTime());
}

int BoneAnimation::boneIndex(std::string_view name) const {
    // With duplicate names the first bone is found. Before awake() there are no bones, so every
    // name gives -1.
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name_ == name) return static_cast<int>(i);
    return -1;
}

Bone* BoneAnimation::bone(std::string_view name) {
    const int i = boneIndex(name);
    return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

const Bone* BoneAnimation::bone(std::string_view name) const {
    const int i = boneIndex(name);
    return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

const std::vector<std::shared_ptr<Material>>* BoneAnimation::materials() const {
    return data_ ? &materials_ : nullptr;
}

const std::vector<std::shared_ptr<const TextureAtlas>>& BoneAnimation::atlases() const {
    static const std::vector<std::shared_ptr<const TextureAtlas>> none;
    return data_ ? data_->atlases : none;
}

void BoneAnimation::swapMaterial(const Material& old, std::shared_ptr<Material> replacement) {
    // Every slot that holds the old material gets the new one. The name table is rebuilt
    // afterwards because the new texture may have another name.
    for (auto& m : materials_)
        if (m.get() == &old) m = replacement;
    rebuildMesh();
}

void BoneAnimation::rebuildMesh() {
    mesh_.clear();
    // The first slot with a texture name wins: textures A, B, A give A slot 0 and B slot 1. Slots
    // without a material or texture get no entry, so materialSlot() cannot return them.
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        const auto texture = materials_[i] ? materials_[i]->mainTexture() : nullptr;
        if (!texture) continue;
        const bool known = std::any_of(mesh_.begin(), mesh_.end(),
                                       [&](const auto& e) { return e.first == texture->name(); });
        if (!known) mesh_.emplace_back(texture->name(), static_cast<int>(i));
    }
}

int BoneAnimation::materialSlot(std::string_view atlasName) const {
    for (const auto& [name, slot] : mesh_)
        if (name == atlasName) return slot;
    return -1;
}

int BoneAnimation::clipIndex(std::string_view name) const {
    return data_ ? data_->clipIndex(name) : -1;
}

ClipState* BoneAnimation::state(std::string_view clipName) {
    const int i = clipIndex(clipName);
    return i < 0 ? nullptr : &states_[static_cast<std::size_t>(i)];
}

const ClipState* BoneAnimation::state(std::string_view clipName) const {
    const int i = clipIndex(clipName);
    return i < 0 ? nullptr : &states_[static_cast<std::size_t>(i)];
}

void BoneAnimation::play(std::string_view clipName) {
    ClipState* s = state(clipName);
    if (!s) return;
    // A clip already playing keeps its frame and does not fire its start again; it only gets a new
    // order below, which puts it over the others of its layer.
    if (!s->playing) {
        // A clip that ran out starts over from the end it moves away from: forwards at frame 0,
        // backwards at its length. One halted in between goes on from there.
        if (s->speed >= 0 && s->frame >= s->length()) s->frame = 0;
        if (s->speed < 0 && s->frame <= 0) s->frame = s->length();
        // Lets the next step fire the triggers on the start frame itself, which later steps leave
        // out.
        s->fresh_ = true;
    }
    s->playing = true;
    s->order_ = ++nextOrder_;
    // Awake at least until its first step, which shows its frame.
    setKeepsSceneAwake(true);
}

void BoneAnimation::stop(std::string_view clipName) {
    if (ClipState* s = state(clipName)) {
        // Only a clip that was playing can have covered the pose of others. The bones are not
        // reset here; they keep what was last written until another clip poses them.
        reposeDue_ = reposeDue_ || s->playing;
        s->playing = false;
        s->frame = 0;
    }
    keepAwakeWhilePlaying();
}

void BoneAnimation::stopAll() {
    // No repose is requested as in stop(), since no clip is left playing whose pose could come
    // back.
    for (ClipState& s : states_) {
        s.playing = false;
        s.frame = 0;
    }
    keepAwakeWhilePlaying();
}

void BoneAnimation::setSpeed(std::string_view clipName, float speed) {
    if (ClipState* s = state(clipName)) {
        // Speed 0 holds a clip at its frame while it still counts as playing. The check that
        // follows lets the scene rest, or wakes it when the clip moves again.
        s->speed = speed;
        keepAwakeWhilePlaying();
    }
}

void BoneAnimation::keepAwakeWhilePlaying() {
    // A clip held at speed 0 counts as moving until its first step has shown its frame; otherwise
    // the scene could rest before the pose appears.
    const auto moves = [](const ClipState& s) { return s.playing && (s.speed != 0 || s.fresh_); };
    const auto plays = [](const ClipState& s) { return s.playing; };
    // A clip that stopped over held ones left its pose: theirs comes back with the next step.
    setKeepsSceneAwake(std::any_of(states_.begin(), states_.end(), moves) ||
                       (reposeDue_ && std::any_of(states_.begin(), states_.end(), plays)));
}

bool BoneAnimation::isPlaying(std::string_view clipName) const {
    const ClipState* s = state(clipName);
    return s && s->playing;
}

// Works in three stages: all playing clips are stepped, then their poses are written in layer
// order, and only then are listeners called, so that they see the bones already posed.
void BoneAnimation::advance(float dt) {
    std::vector<int>& sampled = sampled_;
    sampled.clear();
    std::vector<PendingEvent> events;
    // A clip ended, one held at speed 0 showed its first frame, or held ones showed
    // their pose again after one stopped over them.
    bool settled = std::exchange(reposeDue_, false);
    for (std::size_t i = 0; i < states_.size(); ++i) {
        ClipState& s = states_[i];
        if (!s.playing) continue;
        // Read before step(), which clears the flag.
        const bool fresh = s.fresh_;
        step(static_cast<int>(i), s, dt, events);
        // A clip that ended in this very step is still sampled, so that its last frame gets shown.
        sampled.push_back(static_cast<int>(i));
        settled = settled || !s.playing || (fresh && s.speed == 0);
        // The ended clip covers held clips in this step; the request makes one more step follow
        // that shows theirs.
        reposeDue_ = reposeDue_ || !s.playing;
    }
    // Later poses overwrite earlier ones, so higher layers win, and within a layer the clip played
    // last. What a higher clip has no track for stays as the lower one set it.
    std::sort(sampled.begin(), sampled.end(), [this](int a, int b) {
        const ClipState& sa = states_[static_cast<std::size_t>(a)];
        const ClipState& sb = states_[static_cast<std::size_t>(b)];
        return sa.clip->layer != sb.clip->layer ? sa.clip->layer < sb.clip->layer
                                                : sa.order_ < sb.order_;
    });
    for (int clip : sampled) {
        const ClipState& s = states_[static_cast<std::size_t>(clip)];
        // A clip that ended shows its last frame, whole or not.
        applyPose(clip, wholeFrames_ && s.frame < s.length() ? std::floor(s.frame) : s.frame);
    }
    // Ordinary steps skip the scan over all states; it is needed only when something settled, or
    // when nothing plays and the scene is still kept awake.
    if (settled || (sampled.empty() && keepsSceneAwake())) keepAwakeWhilePlaying();
    if (events.empty()) return;

    // Listeners may play, stop or add listeners: work on a copy.
    const std::vector<Listener> listeners = listeners_;
    for (const PendingEvent& e : events) {
        const UserTriggerEvent event{e.tag, data_->clips[static_cast<std::size_t>(e.clip)].name,
                                     bones_[static_cast<std::size_t>(e.bone)].name_, e.frame};
        for (const Listener& l : listeners) {
            // A listener may have ended this animation; the remaining ones are then not called.
            if (!alive()) return;
            if (l.owner) l.call(event);
        }
    }
    // Entries of vanished owners are removed only here, after the calls, so they can linger until
    // a step that has events.
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
}

// Moves one clip and hands fire() the stretches it passed, in playing order. A loop of length 10
// at frame 8 that moves 5 fires from 8 up to but not including 10, then 0 to 3, and lands on 3.
void BoneAnimation::step(int clip, ClipState& s, float dt, std::vector<PendingEvent>& events) {
    // The frame a clip starts from counts as reached; afterwards each step
    // fires what lies after its start, up to and including where it lands.
    const bool fromOpen = !s.fresh_;
    s.fresh_ = false;
    const float length = s.length();
    const float from = s.frame;
    // Time becomes frames here: speed 2 at 30 fps over 0.1 s moves 6 frames.
    float to = from + s.speed * s.clip->fps * dt;
    if (length <= 0 || to == from) {  // an empty clip, or one held at speed 0
        // Only a fresh clip fires without moving, and just its start frame; doing so on each step
        // would repeat the triggers of a held clip.
        if (!fromOpen) fire(clip, from, false, from, false, false, events);
        if (length <= 0) s.playing = s.clip->loop;
        return;
    }
    // A step spans at most this many whole cycles of a looping clip.
    constexpr float kMaxCycles = 64;
    if (to > from) {
        if (to < length) {
            fire(clip, from, fromOpen, to, false, false, events);
        } else if (s.clip->loop) {
            // The length is left out because it is the same moment as frame 0 of the next cycle,
            // which fires next.
            fire(clip, from, fromOpen, length, true, false, events);
            to -= length;
            // The cap limits only the firing, not where the clip lands. With length 10, 25 frames
            // past the first end fire two whole cycles and then 0 to 5.
            for (float cycles = std::min(std::floor(to / length), kMaxCycles); cycles > 0; --cycles)
                fire(clip, 0, false, length, true, false, events);
            to = std::fmod(to, length);
            fire(clip, 0, false, to, false, false, events);
        } else {
            // Without a next cycle the length itself is included. The frame stays there, which is
            // how play() knows to start over.
            fire(clip, from, fromOpen, length, false, false, events);
            to = length;
            s.playing = false;
        }
    } else {
        if (to > 0) {
            // Going backwards the start is the upper end of the stretch, so the open bound moves
            // to the high side.
            fire(clip, to, false, from, fromOpen, true, events);
        } else if (s.clip->loop) {
            fire(clip, 0, false, from, fromOpen, true, events);
            to = -to;
            for (float cycles = std::min(std::floor(to / length), kMaxCycles); cycles > 0; --cycles)
                fire(clip, 0, false, length, true, true, events);
            // From 3 back by 8 in a length of 10 leaves 5 past zero and lands on 5. Landing
            // exactly on 0 gives the length instead; the stretch below is then empty, and frame 0
            // has already fired.
            to = length - std::fmod(to, length);
            fire(clip, to, false, length, true, true, events);
        } else {
            fire(clip, 0, false, from, fromOpen, true, events);
            to = 0;
            s.playing = false;
        }
    }
    s.frame = to;
}

// Visits the triggers of one stretch. The open flags let two neighbouring stretches share a bound
// without firing it twice: 0 to 3, then 3 (open) to 6, fires frame 3 once. Going backwards walks
// the list from its end.
void BoneAnimation::fire(int clip, float lo, bool loOpen, float hi, bool hiOpen, bool backwards,
                         std::vector<PendingEvent>& events) {
    auto inside = [&](float f) {
        return (loOpen ? f > lo : f >= lo) && (hiOpen ? f < hi : f <= hi);
    };
    auto visit = [&](TriggerFrame& tf) {
        if (tf.clip != clip || !inside(tf.frame)) return;
        for (const BoneTrigger& t : tf.boneTriggers) {
            // Also keeps the bone index of each queued event valid for advance(), which looks up
            // the bone's name with it.
            if (t.bone < 0 || t.bone >= static_cast<int>(bones_.size())) continue;
            // Depth changes at once, while user events are queued until the poses are written.
            if (t.has(kChangeDepthEvent)) bones_[static_cast<std::size_t>(t.bone)].depth_ = t.depth;
            if (t.has(kUserTriggerEvent)) events.push_back({clip, t.bone, t.tag, tf.frame});
        }
    };
    if (backwards)
        std::for_each(triggerFrames_.rbegin(), triggerFrames_.rend(), visit);
    else
        std::for_each(triggerFrames_.begin(), triggerFrames_.end(), visit);
}

// Writes only the channels a track has at this frame, so the rest keep the pose of clips applied
// before. Position and scale are flat, hence the object's own z values are kept.
void BoneAnimation::applyPose(int clip, float frame) {
    for (const BoneTrack& track : data_->clips[static_cast<std::size_t>(clip)].tracks) {
        if (track.bone < 0 || track.bone >= static_cast<int>(bones_.size())) continue;
        Bone& b = bones_[static_cast<std::size_t>(track.bone)];
        GameObject* o = b.object_.get();
        // The bone's object may be gone; its track is then skipped.
        if (!o) continue;
        const bones::SampledPose pose = bones::sample(track, frame);
        Transform& t = o->transform();
        if (pose.position) t.setLocalPosition(Vec3(*pose.position, t.localPosition().z));
        if (pose.rotation) t.setLocalRotation(*pose.rotation);
        if (pose.scale) t.setLocalScale({pose.scale->x, pose.scale->y, t.localScale().z});
        if (pose.color) b.color_ = *pose.color;
        // A negative texture leaves the shown one alone. The clip is remembered with the texture
        // because replacements can be limited to one clip.
        if (pose.texture >= 0) {
            b.texture_ = pose.texture;
            b.textureClip_ = clip;
        }
    }
}

void BoneAnimation::addUserTriggerListener(const Component& owner, UserTriggerListener listener) {
    // The owner is held as a Ref so that advance() can tell when it is gone and skip the call.
    listeners_.push_back({Ref<const Component>(&owner), std::move(listener)});
}

void BoneAnimation::replaceTexture(std::string_view bone,
                                   std::shared_ptr<const TextureAtlas> fromAtlas,
                                   std::string fromId, std::shared_ptr<const TextureAtlas> toAtlas,
                                   std::string toId) {
    // Clip -1 makes the replacement hold whichever clip set the texture.
    addReplacement(-1, bone, std::move(fromAtlas), std::move(fromId), std::move(toAtlas),
                   std::move(toId));
}

void BoneAnimation::replaceTextureInClip(std::string_view clipName, std::string_view bone,
                                         std::shared_ptr<const TextureAtlas> fromAtlas,
                                         std::string fromId,
                                         std::shared_ptr<const TextureAtlas> toAtlas,
                                         std::string toId) {
    const int clip = clipIndex(clipName);
    // An unknown clip must stop here: its index -1 would otherwise make the replacement hold for
    // all clips.
    if (clip < 0) return;
    addReplacement(clip, bone, std::move(fromAtlas), std::move(fromId), std::move(toAtlas),
                   std::move(toId));
}

void BoneAnimation::addReplacement(int clip, std::string_view bone,
                                   std::shared_ptr<const TextureAtlas> fromAtlas,
                                   std::string fromId, std::shared_ptr<const TextureAtlas> toAtlas,
                                   std::string toId) {
    const int b = boneIndex(bone);
    // A replacement asked for before awake() is dropped too, as no bone exists yet to be found.
    if (b < 0 || !fromAtlas || !toAtlas) return;
    replacements_.push_back(
        {b, clip, std::move(fromAtlas), std::move(toAtlas), std::move(fromId), std::move(toId)});
}

void BoneAnimation::restoreTextures(std::string_view bone) {
    const int b = boneIndex(bone);
    // Removes replacements for all clips and for single ones alike. An unknown bone gives -1,
    // which no stored replacement has.
    std::erase_if(replacements_, [b](const Replacement& r) { return r.bone == b; });
}

BoneAnimation::ShownTexture BoneAnimation::shownTexture(int bone) const {
    if (bone < 0 || bone >= static_cast<int>(bones_.size())) return {};
    const Bone& b = bones_[static_cast<std::size_t>(bone)];
    if (b.material_ < 0 || b.material_ >= static_cast<int>(data_->atlases.size()) || b.texture_ < 0)
        return {};
    const TextureAtlas* atlas = data_->atlases[static_cast<std::size_t>(b.material_)].get();
    std::string id = atlas->entries()[static_cast<std::size_t>(b.texture_)].identifier;
    // Replacements run in the order added, each on the result of the one before: A to B, then B to
    // C, shows C, and a later A to D no longer matches.
    for (const Replacement& r : replacements_) {
        if (r.bone != bone || (r.clip >= 0 && r.clip != b.textureClip_)) continue;
        if (r.fromAtlas.get() == atlas && r.fromId == id) {
            atlas = r.toAtlas.get();
            id = r.toId;
        }
    }
    // An identifier the final atlas lacks shows nothing; it does not fall back to the bone's own
    // texture.
    const int index = atlas->textureIndex(id);
    return index < 0 ? ShownTexture{} : ShownTexture{atlas, index};
}

void BoneAnimation::collect(DrawList& out) const {
    if (!rendererEnabled_ || !data_) return;
    std::vector<int> order(bones_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Bones with greater depth enter the list first; the stable sort keeps bones of equal depth in
    // their own order.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return bones_[static_cast<std::size_t>(a)].depth_ >
               bones_[static_cast<std::size_t>(b)].depth_;
    });
    // All quads share this object's z, so the order among its bones comes from their depth alone.
    const float z = transform().position().z;
    for (int i : order) {
        const Bone& b = bones_[static_cast<std::size_t>(i)];
        const GameObject* o = b.object_.get();
        if (!o || !o->activeInHierarchy() || b.color_.a <= 0) continue;
        const ShownTexture shown = shownTexture(i);
        if (!shown.atlas) continue;
        const int slot = materialSlot(shown.atlas->name());
        // The shown atlas, perhaps one from a replacement, needs a material whose texture has its
        // name; otherwise the bone is left out.
        if (slot < 0) continue;
        const Material* m = materials_[static_cast<std::size_t>(slot)].get();
        const auto texture = m && m->alive() ? m->mainTexture() : nullptr;
        if (!texture) continue;

        const Frame f = worldFrame(o->transform());
        // Parallel or zero axes, such as from a scale of 0, span no area to draw.
        if (cross(f.axisX, f.axisY) == 0) continue;
        const TextureAtlas::Entry& e =
            shown.atlas->entries()[static_cast<std::size_t>(shown.index)];
        // An entry of 64 by 32 pixels at 100 pixels per unit becomes 0.64 by 0.32.
        const Vec2 size = Vec2{e.w, e.h} / data_->pixelsPerUnit;
        const Vec2 pivot = data_->bones[static_cast<std::size_t>(b.dataIndex_)].pivot;
        DrawQuad q;
        q.corners = DrawList::corners(f.origin, f.axisX, f.axisY, pivot, size);
        q.uv = shown.atlas->uv(shown.index);
        q.color = multiply(b.color_, m->color());
        q.texture = texture.get();
        q.z = z;
        out.add(q);
    }
}

Bounds BoneAnimation::localBounds() const {
    DrawList quads;
    // Measures what would be drawn, so hidden bones add nothing and a disabled renderer gives
    // empty bounds. The corners come in world space and are taken back to local space one by one.
    collect(quads);
    if (quads.quads().empty()) return {};
    std::vector<Vec2> corners;
    corners.reserve(quads.quads().size() * 4);
    for (const DrawQuad& q : quads.quads())
        for (Vec2 c : q.corners)
            corners.push_back(transform().inverseTransformPoint(Vec3{c, 0}).xy());
    return boxAround(corners, 0);
}

}  // namespace engine
