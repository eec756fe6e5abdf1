/*
 * Holds the values in which two editions of the app differ: a base class for the main one and a
 * subclass that overrides the name, the client and the layers. Code that works through the base
 * class gets the values of the edition at hand by virtual calls, while the domain is passed in at
 * construction.
 */
#pragma once

#include <string>
#include <vector>

namespace Vantle::App {

enum class ClientName { Vantle, Tarrowmere };
enum class BuildEnvironment { Production, Staging, Development, Hackathon };
enum class DevelopmentLocation { Office, Home, Hotspot, Tunnel };

// What tells the editions apart. This is the main one.
class VantleClientConfig {
public:
    static constexpr auto DEFAULT_DOMAIN = "vantle.invalid";
    // Static and not virtual, so both editions share these subdomains and differ only in the
    // domain.
    static inline const std::string productionSubDomain = "app";
    static inline const std::string stagingSubDomain = "staging";
    static inline const std::string hackathonSubDomain = "hackathon";

    explicit VantleClientConfig(std::string domain = DEFAULT_DOMAIN) : domain(std::move(domain)) {}
    // Lets an edition be deleted through a pointer to the base class.
    virtual ~VantleClientConfig() = default;

    virtual std::string clientName() const { return "vantle"; }
    virtual ClientName client() const { return ClientName::Vantle; }
    // In both editions this id is also among the preset ones; keep the two in step.
    virtual std::string defaultLayerId() const { return "#general"; }
    // Always offered in the layer wheel.
    virtual const std::vector<std::string>& presetLayerIds() const { return vantlePresetLayerIds; }

    std::string domain;  // a value of the build; its subdomains name the servers
    std::vector<std::string> vantlePresetLayerIds{"#general", "#random"};
};

class TarrowmereClientConfig : public VantleClientConfig {
public:
    // Hides the constant of the base class but does not override it: code that names the base
    // class still gets the other domain.
    static constexpr auto DEFAULT_DOMAIN = "tarrowmere.invalid";

    explicit TarrowmereClientConfig(std::string domain = DEFAULT_DOMAIN)
        : VantleClientConfig(std::move(domain)) {}

    std::string clientName() const override { return "tarrowmere"; }
    ClientName client() const override { return ClientName::Tarrowmere; }
    std::string defaultLayerId() const override { return "#corona"; }
    // The inherited list still exists in this object but is not the one returned. The reference is
    // valid as long as the object lives.
    const std::vector<std::string>& presetLayerIds() const override { return tarrowmerePresetLayerIds; }

    std::vector<std::string> tarrowmerePresetLayerIds{"#corona"};
};

}  // namespace Vantle::App
