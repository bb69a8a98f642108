/*
 * Carries the details of one paid impression behind a read-only interface. The values are set once
 * in the constructor, and the accessors return copies, so a caller can keep a string after the
 * object is gone.
 */
#pragma once

#include <string>

namespace Velmora::Advertisements {

// One paid impression.
class IAdImpressionInfo {
public:
    virtual ~IAdImpressionInfo() = default;

    virtual std::string Mediation() const = 0;
    virtual std::string AdNetwork() const = 0;
    virtual std::string AdFormat() const = 0;
    virtual std::string AdUnitId() const = 0;
    virtual std::string Placement() const = 0;
    virtual double Revenue() const = 0;  // in US dollars
};

class AdImpressionInfo : public IAdImpressionInfo {
public:
    // Five of the six arguments are strings, so two swapped ones still compile. The placement
    // comes second and the network, format and unit follow the revenue, which is not the order of
    // the accessors.
    AdImpressionInfo(std::string mediation, std::string placement, double revenue, std::string adNetwork,
                     std::string adFormat, std::string adUnitId)
        : mediation_(std::move(mediation)),
          placement_(std::move(placement)),
          revenue_(revenue),
          adNetwork_(std::move(adNetwork)),
          adFormat_(std::move(adFormat)),
          adUnitId_(std::move(adUnitId)) {}

    std::string Mediation() const override { return mediation_; }
    std::string AdNetwork() const override { return adNetwork_; }
    std::string AdFormat() const override { return adFormat_; }
    std::string AdUnitId() const override { return adUnitId_; }
    std::string Placement() const override { return placement_; }
    double Revenue() const override { return revenue_; }

private:
    std::string mediation_;
    std::string placement_;
    double revenue_;
    std::string adNetwork_;
    std::string adFormat_;
    std::string adUnitId_;
};

}  // namespace Velmora::Advertisements
