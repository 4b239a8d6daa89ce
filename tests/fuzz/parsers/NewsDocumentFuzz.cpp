// libFuzzer target for the news document, the one text the game takes from the network: any
// text gives a notification or one fault line, and a notification never carries an id that
// cannot name a stored flag or a link that is not a web address.
#include "engine/net/HttpClient.h"
#include "framework/news/ImageNotification.h"
#include "framework/news/NewsDocument.h"
#include "framework/news/TextNotification.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
bool PlainName(const std::string& name) {
    return !name.empty() && name.size() <= orvanta::NewsDocument::MaxIdLength &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    orvanta::NewsDocument::Result result = orvanta::NewsDocument::Parse(text);
    if (const auto* fault = std::get_if<orvanta::NewsDocument::Fault>(&result)) {
        if (fault->what.empty() || fault->what.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    const auto& notification = std::get<0>(result);
    if (!notification || !PlainName(notification->Id())) __builtin_trap();
    if (const auto* message = dynamic_cast<const orvanta::TextNotification*>(notification.get())) {
        if (engine::HttpClient::AddressFault(message->OkAction())) __builtin_trap();
    } else if (const auto* image = dynamic_cast<const orvanta::ImageNotification*>(notification.get())) {
        if (engine::HttpClient::AddressFault(image->BackgroundUrl) || !PlainName(image->FreePackage) ||
            (!image->PaidPackage.empty() && !PlainName(image->PaidPackage)))
            __builtin_trap();
    } else {
        __builtin_trap();
    }
    return 0;
}
