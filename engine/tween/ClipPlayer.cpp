/*
 * Plays tracks onto the fields of nodes and components. Begin binds each track once: it finds the
 * target, reads the key values as the target's type and keeps both in a BoundTrack. OnUpdate then
 * advances the time, maps it into the clip by the wrap mode and has Show write each track at that
 * time. A change to the source tracks takes effect at the next Play.
 */
#include "engine/tween/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/reflect/TextValues.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The field that a track drives.
struct Target {
    const Type& type;
    std::function<void(const Value&)> write;
};

template <class T>
Target NodeTarget(const Ref<Node>& node, void (Node::*set)(T)) {
    return {TypeOf<T>(), [=](const Value& value) {
                // The reference is copied and tested at each write, since the node may go while
                // the clip plays.
                if (node) (*node.*set)(value.Get<T>());
            }};
}

Target ComponentTarget(const Ref<Node>& node, std::string_view name) {
    // Splits at the last dot. A name without one leaves `field` null, so no component matches and
    // the throw below is reached.
    const std::size_t dot = name.rfind('.');
    const Type* type = TypeRegistry::Current().FindDerived(TypeOf<Component>(), name.substr(0, dot));
    const Field* field = type && dot != std::string_view::npos ? type->FindField(name.substr(dot + 1)) : nullptr;
    for (const auto& component : node->ComponentSpan()) {
        const Value object = Value::Of(*component);
        if (!field || !object.GetType().IsA(*type)) continue;
        return {*field->type, [field, object, lifetime = component->GetLifetime()](const Value& value) {
                    if (!lifetime.expired()) field->Set(object, value);
                }};
    }
    throw std::invalid_argument("'" + node->Path() + "' has no field '" + std::string(name) + "' to animate.");
}

Target FindTarget(const Ref<Node>& node, std::string_view field) {
    if (field == "position") return NodeTarget(node, &Node::SetLocalPosition);
    if (field == "rotation") return NodeTarget(node, &Node::SetLocalEuler);
    if (field == "scale") return NodeTarget(node, &Node::SetLocalScale);
    if (field == "active") return NodeTarget(node, &Node::SetActive);
    return ComponentTarget(node, field);
}

// A track whose field has been found and whose values have been read.
class BoundTrack {
public:
    BoundTrack(const Ref<Node>& root, const ClipTrack& track)
        : target_(FindTarget(track.path.empty() ? root : root->Child(track.path), track.field)) {
        // Without keys, `next` in operator() would be the end of the list, which cannot be read.
        if (track.keys.empty()) throw std::invalid_argument("The track of '" + track.field + "' has no keys.");
        for (const Keyframe& key : track.keys) {
            keys_.push_back({key.time, key.ease.value_or(track.ease), target_.type.Create()});
            ReadText(keys_.back().value, key.value);
        }
    }

    void operator()(float time) const {
        // Finds the first key later than `time`, so a time right on a key starts from that key.
        // Before the first key its value holds, after the last key the last value does, and a type
        // that cannot be blended keeps the earlier value until the next key.
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
        if (next == keys_.begin()) return target_.write(next->value);
        const Key& from = *std::prev(next);
        if (next == keys_.end() || !Blend<float, Vec2, Vec3, Vec4, Color>(from, *next, time)) target_.write(from.value);
    }

private:
    struct Key {
        float time;
        Easing ease;
        Value value;
    };

    // Writes the blend if the field is of one of these types.
    template <class T, class... Others>
    bool Blend(const Key& from, const Key& to, float time) const {
        if (target_.type == TypeOf<T>()) {
            // The easing is that of the key being approached. Between keys at 1 and 3, time 2
            // gives 0.5 before easing.
            const float t = Ease(to.ease, InverseLerp(from.time, to.time, time));
            T blended = Lerp(from.value.Get<T>(), to.value.Get<T>(), t);
            target_.write(Value(target_.type, &blended));
            return true;
        }
        if constexpr (sizeof...(Others) > 0) return Blend<Others...>(from, to, time);
        return false;
    }

    Target target_;
    std::vector<Key> keys_;
};

}  // namespace

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::clip)
        .Field("tracks", &ClipPlayer::tracks)
        .Field("wrap", &ClipPlayer::wrap)
        .Field("autoPlay", &ClipPlayer::autoPlay)
        .Field("realTime", &ClipPlayer::realTime)
        .Field("speed", &ClipPlayer::speed)
        .Field("onFinished", &ClipPlayer::onFinished)
        .Method("Play", [](ClipPlayer& player) { player.Play(); })
        .Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Play() {
    if (clip) return Play(clip);
    Begin(tracks, wrap);
}

void ClipPlayer::Play(Ref<AnimationClip> other) {
    Begin(other->tracks, other->wrap);
}

void ClipPlayer::OnEnable() {
    if (autoPlay && (clip || !tracks.empty())) Play();
}

void ClipPlayer::OnUpdate() {
    if (!playing_) return;
    time_ += speed * (realTime ? Time::RealDelta() : Time::Delta());

    // With a length of 2, time 5 shows 1, and floor brings a negative time into range too: -0.5
    // shows 1.5. A length of 0 cannot be divided by and is handled as if played once.
    if (length_ > 0 && playingWrap_ == ClipWrap::Loop) return Show(time_ - std::floor(time_ / length_) * length_);
    // The remainder lies between -length and length, and dropping its sign folds the way back:
    // with a length of 2, time 3 gives -1 and shows 1.
    if (length_ > 0 && playingWrap_ == ClipWrap::PingPong) return Show(std::abs(std::remainder(time_, 2.0 * length_)));
    if (!Time::Reached(time_, length_)) return Show(time_);

    // Cleared before the callback, so that a handler can call Play and the new run goes on.
    playing_ = false;
    Show(length_);
    onFinished();
}

void ClipPlayer::Begin(const std::vector<ClipTrack>& source, ClipWrap sourceWrap) {
    // Playback stays off until the tracks are bound, so an exception from one of them leaves the
    // player stopped.
    playing_ = false;
    bound_.clear();
    for (const ClipTrack& track : source) bound_.emplace_back(BoundTrack(GetNode(), track));
    playingWrap_ = sourceWrap;
    length_ = LengthOf(source);
    time_ = 0;
    playing_ = true;
    Show(0);
}

void ClipPlayer::Show(float time) const {
    for (const auto& track : bound_) track(time);
}

}  // namespace engine
