#include "YKUtils.h"

#include "YKUtilsDetail.h"

namespace {

// Index of the last '.' of the file name part, or npos when the name has none.
size_t extensionDot(const std::string& file) {
    const size_t dot = file.rfind('.');
    const size_t slash = file.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return std::string::npos;
    }
    return dot;
}

} // namespace

std::string YKUtils::getFilePath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string YKUtils::getFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int YKUtils::getFileNameNo(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = extensionDot(path);
    if (slash == std::string::npos || dot == std::string::npos) {
        return -1;
    }
    return yk_detail::readInt(path.substr(slash + 1, dot - slash - 1).c_str());
}

std::string YKUtils::removeFileSuffix(const std::string& file, const std::string& suffix) {
    const size_t at = file.rfind(suffix);
    const size_t slash = file.rfind('/');
    const size_t dot = extensionDot(file);
    if (suffix.empty() || at == std::string::npos || dot == std::string::npos ||
        (slash != std::string::npos && at <= slash) || at + suffix.size() > dot) {
        return file;
    }
    return file.substr(0, at) + file.substr(dot);
}

std::string YKUtils::addFileSuffix(const std::string& file, const std::string& suffix, const std::string& extra) {
    std::string result = removeFileSuffix(file, suffix);
    const size_t dot = extensionDot(result);
    if (dot != std::string::npos) {
        result.insert(dot, suffix + extra);
    }
    return result;
}

std::string YKUtils::addFileSuffix(const std::string& file, const std::string& suffix, int n) {
    return addFileSuffix(file, suffix, std::to_string(n));
}
