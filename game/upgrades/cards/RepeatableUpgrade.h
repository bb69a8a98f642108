#pragma once

#include "game/upgrades/cards/Upgrade.h"

// The three cards that every world sells again and again, each time for more.
namespace game {

class WorldHud;

class RepeatableUpgrade : public Upgrade {
public:
    void Initialize() override;
    void CheckElement() override;
    void ApplyUpgrade() override;

protected:
    explicit RepeatableUpgrade(World world) : world_(world) {}
    // The end of the keys that a world's cards save under. The two Mars stages share theirs.
    std::string_view KeySuffix() const;
    engine::Saved<float> OfflinePrice(std::string_view stem) const;
    // The fraction that the next step adds.
    virtual float Step() const { return Multiplier; }

    const World world_;

private:
    virtual engine::Ref<engine::Button> ButtonIn(const WorldHud& hud) const = 0;
    virtual engine::Saved<float> Price() const = 0;
    virtual float PriceGrowth() const { return world_ == World::Earth ? 1.8f : 1.9f; }
    virtual void Raise() = 0;
    virtual std::string CurrentText() const = 0;
    // Earth's two offline cards wait for the next refresh.
    virtual bool RefreshesAtOnce() const { return world_ != World::Earth; }
};

// Raises the share of production that time away earns.
class OfflineCapacityUpgrade : public RepeatableUpgrade {
protected:
    using RepeatableUpgrade::RepeatableUpgrade;

private:
    engine::Ref<engine::Button> ButtonIn(const WorldHud& hud) const override;
    engine::Saved<float> Price() const override { return OfflinePrice("CurrentUpgradeOfflineCapacityEnergyCost"); }
    void Raise() override;
    std::string CurrentText() const override;
};

// Raises the hours away that are paid.
class OfflineTimeUpgrade : public RepeatableUpgrade {
protected:
    using RepeatableUpgrade::RepeatableUpgrade;

private:
    engine::Ref<engine::Button> ButtonIn(const WorldHud& hud) const override;
    engine::Saved<float> Price() const override { return OfflinePrice("CurrentUpgradeOfflineTimeEnergyCost"); }
    void Raise() override;
    std::string CurrentText() const override;
};

// Raises the energy of a tap on the sun, up to a ceiling. Every second step can be had for a video.
class TapEnergyUpgrade : public RepeatableUpgrade {
public:
    void Initialize() override;
    void CheckElement() override;

protected:
    using RepeatableUpgrade::RepeatableUpgrade;

private:
    engine::Ref<engine::Button> ButtonIn(const WorldHud& hud) const override;
    engine::Saved<float> Price() const override;
    float PriceGrowth() const override { return 2; }
    float Step() const override { return IsHalved() ? Multiplier * 0.5f : Multiplier; }
    void Raise() override;
    std::string CurrentText() const override;
    bool RefreshesAtOnce() const override { return true; }
    std::string Caption() const override;

    void WatchComplete() { Raise(); }
    bool IsHalved() const;
    std::string_view WorldName() const { return world_ == World::Earth ? "Earth" : KeySuffix(); }
    engine::Saved<int> UpgradesMade() const;
};

// A kind of upgrade, bound to a world so that a data file can name it.
template <class Kind, World kWorld>
struct InWorld : Kind {
    InWorld() : Kind(kWorld) {}
};

struct UpgradeOfflineCapacity : InWorld<OfflineCapacityUpgrade, World::Earth> {};
struct UpgradeOfflineCapacityWorld2 : InWorld<OfflineCapacityUpgrade, World::Earth2> {};
struct UpgradeOfflineCapacityMars : InWorld<OfflineCapacityUpgrade, World::Mars> {};
struct UpgradeOfflineCapacityMars2 : InWorld<OfflineCapacityUpgrade, World::Mars2> {};

struct UpgradeOfflineTime : InWorld<OfflineTimeUpgrade, World::Earth> {};
struct UpgradeOfflineTimeWorld2 : InWorld<OfflineTimeUpgrade, World::Earth2> {};
struct UpgradeOfflineTimeMars : InWorld<OfflineTimeUpgrade, World::Mars> {};
struct UpgradeOfflineTimeMars2 : InWorld<OfflineTimeUpgrade, World::Mars2> {};

struct UpgradeTapEnergyEarth : InWorld<TapEnergyUpgrade, World::Earth> {};
struct UpgradeTapEnergyWorld2 : InWorld<TapEnergyUpgrade, World::Earth2> {};
struct UpgradeTapEnergyMars : InWorld<TapEnergyUpgrade, World::Mars> {};
struct UpgradeTapEnergyMars2 : InWorld<TapEnergyUpgrade, World::Mars2> {};

}  // namespace game
