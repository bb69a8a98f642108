#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/draw/Sprite.h"
#include "game/state/Forward.h"
#include "game/state/World.h"

namespace game {

class ElementBase;

// The view of any row on an upgrades tab. It finds "Button", "WatchButton", "Cost", "Icon", "Text" and "CurrentText"
// below its root by name.
class UpgradeRow {
public:
    using Action = std::function<void()>;

    UpgradeRow() = default;
    explicit UpgradeRow(engine::Ref<engine::Node> root) : root_(std::move(root)) {}
    static UpgradeRow Create(const engine::Template& row, const engine::Ref<engine::Node>& list);
    // A new row on the upgrades tab of that world.
    static UpgradeRow Create(World world);

    // False before the row is made and once it is destroyed.
    explicit operator bool() const { return bool(root_); }
    const engine::Ref<engine::Node>& Root() const { return root_; }
    engine::Ref<engine::Node> Part(std::string_view name) const;
    void SetText(std::string_view name, std::string text) const;
    void SetIcon(const engine::Sprite& icon) const;

    // The two ways to take it. The video's button also makes the button sound.
    void OnBuy(Action buy) const;
    void OnWatch(std::string placement, Action reward) const;
    void EnableBuying(bool enabled) const;
    void ShowCost(float price) const;
    // Shows either the price's button or the video's.
    void OfferAs(bool isFree) const;

    // The element's picture and yield, and its buttons. Nothing is offered for an element without units.
    void ShowElement(const ElementBase& element, bool canBuy) const;

    // Ends a purchase or a grant: "+25%" rises from the icon.
    void Celebrate(float fraction, const engine::Sprite& icon) const;
    void ShowSpending() const;
    void HideSoon() const;

private:
    engine::Ref<engine::Node> root_;
};

// Makes a callback the only thing that a button does.
void Wire(const engine::Ref<engine::Button>& button, std::function<void()> action);

// Notes that the player's last action was an upgrade.
void RecordUpgrade();

}  // namespace game
