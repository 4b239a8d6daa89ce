/*
 * Turns the text of a news document into a text or image notification, or into a single fault
 * line. Parse reads the common keys first, then those of the kind named by "type", all through one
 * Reader that remembers the first fault. A notification is built only after that fault has been
 * checked, so a half-read document never leaves Parse.
 */
#include "framework/news/NewsDocument.h"

#include "engine/net/HttpClient.h"
#include "framework/news/ImageNotification.h"
#include "framework/news/TextNotification.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>

namespace orvanta {

namespace {

using Json = nlohmann::json;

// Once fault is set, the later reads return null or empty text and leave it as it is, so the
// message names the first problem met. Callers can therefore read a run of keys and check once at
// the end.
struct Reader {
    std::optional<std::string> fault;

    const Json* Object(const Json& parent, const char* key, const std::string& where) {
        if (fault) return nullptr;
        const auto it = parent.find(key);
        if (it == parent.end()) {
            fault = where + "\"" + key + "\" is missing";
            return nullptr;
        }
        if (!it->is_object()) {
            fault = where + "\"" + key + "\" is not an object";
            return nullptr;
        }
        return &*it;
    }

    std::string Text(const Json* parent, const char* key, const std::string& where, bool optional = false) {
        // A null parent comes from an Object call that failed. With "ok_button" missing, ok is
        // null and the reads of its "text" and "action" end here, keeping the fault about
        // "ok_button".
        if (fault || !parent) return {};
        const auto it = parent->find(key);
        if (it == parent->end()) {
            // Optional excuses only a missing key; a key that is present with another type is
            // still a fault.
            if (!optional) fault = where + "\"" + key + "\" is missing";
            return {};
        }
        if (!it->is_string()) {
            fault = where + "\"" + key + "\" is not a text";
            return {};
        }
        return it->get<std::string>();
    }

    // Text that names something for a program (a stored flag, a store page): letters, digits and
    // . _ - only.
    std::string Name(const Json* parent, const char* key, const std::string& where, bool optional = false) {
        std::string value = Text(parent, key, where, optional);
        // An optional name that is missing or empty passes as empty text. A required one goes on
        // to the check below, where being empty is a fault.
        if (fault || (optional && value.empty())) return value;
        const bool plain = !value.empty() && value.size() <= NewsDocument::MaxIdLength &&
                           std::all_of(value.begin(), value.end(), [](unsigned char c) {
                               // The parameter is unsigned char because std::isalnum is undefined
                               // for negative values, which bytes above 0x7F may have as plain
                               // char.
                               return std::isalnum(c) || c == '.' || c == '_' || c == '-';
                           });
        if (!plain)
            fault = where + "\"" + key + "\" must be 1 to " + std::to_string(NewsDocument::MaxIdLength) +
                    " letters, digits, dots, dashes or underscores";
        return value;
    }

    std::string Link(const Json* parent, const char* key, const std::string& where) {
        std::string value = Text(parent, key, where);
        if (fault) return value;
        // Only web pages are opened or fetched, never a file or another program's address.
        if (auto why = engine::HttpClient::AddressFault(value)) fault = where + "\"" + key + "\" is not usable: " + *why;
        return value;
    }
};

} // namespace

NewsDocument::Result NewsDocument::Parse(std::string_view text) {
    // The last argument turns exceptions off: text that cannot be parsed gives a discarded value,
    // tested on the next line.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return Fault{"it is not JSON"};
    if (!document.is_object()) return Fault{"it is not a JSON object"};
    Reader read;
    const std::string id = read.Name(&document, "id", "");
    const std::string type = read.Text(&document, "type", "");
    const Json* data = read.Object(document, "data", "");
    // This check must stay ahead of the branches: data is null after a fault, and they dereference
    // it.
    if (read.fault) return Fault{*read.fault};

    if (type == "text") {
        const Json* ok = read.Object(*data, "ok_button", "data: ");
        const Json* cancel = read.Object(*data, "cancel_button", "data: ");
        std::string title = read.Text(data, "title", "data: ");
        std::string message = read.Text(data, "text", "data: ");
        std::string okText = read.Text(ok, "text", "data: ok_button: ");
        std::string okAction = read.Link(ok, "action", "data: ok_button: ");
        std::string cancelText = read.Text(cancel, "text", "data: cancel_button: ");
        // Up to here ok and cancel may be null and the texts empty; past this line every required
        // key has been read.
        if (read.fault) return Fault{*read.fault};
        return std::make_unique<TextNotification>(id, type, std::move(title), std::move(message), std::move(okText),
                                                  std::move(okAction), std::move(cancelText));
    }
    if (type == "image") {
        std::string prefix = read.Text(data, "prefix", "data: ", true);
        // Only a missing prefix falls back to the id. One given as "" stays empty, which the
        // returned text alone could not tell apart.
        if (data->find("prefix") == data->end()) prefix = id;
        std::string freePackage = read.Name(data, "free_package", "data: ");
        std::string paidPackage = read.Name(data, "paid_package", "data: ", true);
        std::string background = read.Link(data, "background_x", "data: ");
        if (read.fault) return Fault{*read.fault};
        return std::make_unique<ImageNotification>(id, type, std::move(prefix), std::move(freePackage),
                                                   std::move(paidPackage), std::move(background));
    }
    // The type is free text from the document, so at most its first 32 bytes go into the message.
    return Fault{"\"type\" is \"" + type.substr(0, 32) + "\", neither \"text\" nor \"image\""};
}

} // namespace orvanta
