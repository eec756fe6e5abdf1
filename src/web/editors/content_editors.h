/*
 * Declares editors that share one scheme: GetUrl in the base admits the use case and then asks the
 * private EditPath of the concrete class for the route. A new editor supplies just a type and an
 * EditPath.
 */
#pragma once

#include "web/web_dialog.h"

namespace Vantle::UI {

// An editor whose only use case is "edit".
class ContentEditor : public WebDialog {
public:
    using Path = std::optional<std::string>;

    Path GetUrl(const PlaceableObject& placeable, const std::string& usecase) const override {
        // The use case is checked first, so EditPath implementations need not know about it;
        // another use case gives none.
        return usecase == "edit" ? EditPath(placeable) : std::nullopt;
    }

private:
    // None for an item that lacks a value which the page needs.
    virtual Path EditPath(const PlaceableObject& placeable) const = 0;
};

// The one type here without the "poi:" prefix, and the one editor that puts the item's id into its
// route.
class SpotEditor : public ContentEditor {
public:
    std::string type() const override { return "spot"; }

private:
    Path EditPath(const PlaceableObject& placeable) const override;
};

class BandsintownEditor : public ContentEditor {
public:
    std::string type() const override { return "poi:bandsintown"; }

private:
    Path EditPath(const PlaceableObject& placeable) const override;
};

class DeutscheBahnEditor : public ContentEditor {
public:
    std::string type() const override { return "poi:deutschebahn"; }

private:
    Path EditPath(const PlaceableObject& placeable) const override;
};

// Needs values that the base item lacks, so only its own kind of item gets a route.
class GoogleTransitEditor : public ContentEditor {
public:
    std::string type() const override { return "poi:googletransit"; }

private:
    Path EditPath(const PlaceableObject& placeable) const override;
};

class WikipediaEditor : public ContentEditor {
public:
    std::string type() const override { return "poi:wikipedia"; }

private:
    Path EditPath(const PlaceableObject& placeable) const override;
};

class ZillowEditor : public ContentEditor {
public:
    std::string type() const override { return "poi:zillow"; }

private:
    Path EditPath(const PlaceableObject& placeable) const override;
};

}  // namespace Vantle::UI
