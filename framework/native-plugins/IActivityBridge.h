#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// The app's own Android activity as the native bridge calls it: methods by name with the
// argument and result kinds the activity declares, and the two platform classes the free
// space query reads. On the device this is JNI; elsewhere a stand-in answers.
//
// A method the activity does not have throws std::invalid_argument naming it.
class IActivityBridge {
public:
    virtual ~IActivityBridge() = default;

    virtual void CallVoid(std::string_view method, std::int64_t argument) = 0;       // void(long)
    virtual void CallVoid(std::string_view method, const std::string& argument) = 0; // void(String)
    virtual std::int32_t CallInt(std::string_view method,
                                 const std::vector<std::string>& argument) = 0; // int(String[])
    virtual bool CallBool(std::string_view method,
                          const std::string& argument) = 0;      // boolean(String)
    virtual std::string CallString(std::string_view method) = 0; // String()

    // android.os.Build$VERSION.SDK_INT
    virtual std::int32_t SdkInt() = 0;
    // A getter of an android.os.StatFs made on `path` ("getAvailableBlocks", "getBlockSize",
    // "getAvailableBlocksLong", "getBlockSizeLong"). Throws std::runtime_error when the path
    // cannot be examined.
    virtual std::int64_t StatFs(const std::string& path, std::string_view getter) = 0;
};

} // namespace orvanta
