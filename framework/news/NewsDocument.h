#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace orvanta {

class NotificationBase;

// Reads the news document: one JSON object with "id", "type" ("text" or "image") and the kind's
// "data". The document comes from the network, so everything is checked before anything is
// built: a missing key, a key of the wrong type, an id that cannot name a stored flag, or a link
// that is not a web address rejects the whole document. Keys we do not know are ignored.
class NewsDocument {
public:
    static constexpr std::size_t MaxIdLength = 128;

    struct Fault {
        std::string what; // one line, naming the key
    };
    using Result = std::variant<std::unique_ptr<NotificationBase>, Fault>;

    static Result Parse(std::string_view text);
};

} // namespace orvanta
