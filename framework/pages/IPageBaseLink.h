#pragma once

namespace orvanta {

// How pages sit in the navigation stack; every page component is one.
class IPageBaseLink {
public:
    virtual ~IPageBaseLink() = default;
};

} // namespace orvanta
