#pragma once

#include <initializer_list>
#include <string>

// Texts that travel to the Java side joined by separators ("|", ",", ";",
// "||"). The Java side splits them again, so a separator inside a value
// would shift every later field: each of the join's separator characters
// inside a value is replaced by a space. A null value is sent as "".
namespace yk_bridge {

// value with every character of separators replaced by ' '.
std::string safeField(const char* value, const char* separators);
std::string safeField(const std::string& value, const char* separators);

// The values made safe for separator and joined by it.
std::string joinFields(const char* separator, std::initializer_list<const char*> values);

// "1" or "0".
inline const char* flagText(bool flag) { return flag ? "1" : "0"; }

} // namespace yk_bridge
