// Any bytes as an XML table: no crash, every row readable.
#include <cstddef>
#include <cstdint>

#include "Classes/config/XmlTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    XmlTable table;
    table.parseData(reinterpret_cast<const char*>(data), size);
    // The keys and names come from the table itself, so each lookup asks for something that
    // exists, while the number and bool conversions also meet text that is neither. No result is
    // compared.
    for (const auto& [key, row] : table.queryAttributes()) {
        for (const auto& [name, value] : row->attributes()) {
            (void)row->convertToString(name);
            (void)row->convertToInt(name);
            (void)row->convertToFloat(name);
            (void)row->convertToBool(name);
        }
        (void)table.queryAttribute(key);
    }
    return 0;
}
