/*
 * Parses XML into rows of name and value strings and converts those strings to numbers on request.
 * The path version reads the bytes and passes them to parseData, which builds the rows. The
 * converters all start from convertToString, so a missing attribute and an empty one give the same
 * result. Several files can be parsed into one table, where rows already present win over later
 * ones with the same key.
 */
#include "XmlTable.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <tinyxml2.h>

#include "engine/platform/FileUtils.h"

std::string XmlTableAttributes::convertToString(const std::string& name) const {
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? std::string() : it->second;
}

int XmlTableAttributes::convertToInt(const std::string& name) const {
    const std::string value = convertToString(name);
    if (value.empty()) return 0;
    // atoi's reading, without its undefined result out of range.
    const long long n = std::strtoll(value.c_str(), nullptr, 10);
    // The wider type keeps "3000000000" intact until it is clamped here to 2147483647. Text such
    // as "12ab" gives 12, and "ab" gives 0.
    if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(n);
}

float XmlTableAttributes::convertToFloat(const std::string& name) const {
    const std::string value = convertToString(name);
    if (value.empty()) return 0.0f;
    const double d = std::strtod(value.c_str(), nullptr);
    // A double beyond the float range becomes an infinity, not undefined.
    if (d > FLT_MAX) return HUGE_VALF;
    if (d < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(d);
}

bool XmlTableAttributes::convertToBool(const std::string& name) const {
    // The word "true" reads as 0, so it needs the second test; "TRUE" gives false.
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

XmlTable::~XmlTable() {
    for (auto& entry : m_rows) {
        delete entry.second;
    }
}

void XmlTable::parse(std::string path) {
    const engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull()) return;
    parseData(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
}

void XmlTable::parseData(const char* data, size_t size) {
    if (data == nullptr || size == 0) return;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(data, size) != tinyxml2::XML_SUCCESS) return;
    const tinyxml2::XMLElement* table = document.FirstChildElement("XML_TABLE");
    if (table == nullptr) return;
    for (const tinyxml2::XMLElement* element = table->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        // The order of attributes in the file matters: the first one supplies the row's key,
        // whatever its name.
        const tinyxml2::XMLAttribute* first = element->FirstAttribute();
        if (first == nullptr) continue;
        const std::string key = first->Value();
        // Testing before the allocation matters, because a refused emplace would leave the new row
        // without an owner.
        if (m_rows.count(key) != 0) continue;
        auto* row = new XmlTableAttributes;
        for (const tinyxml2::XMLAttribute* a = first; a != nullptr; a = a->Next()) {
            row->add(a->Name(), a->Value());
        }
        m_rows.emplace(key, row);
    }
}

XmlTableAttributes* XmlTable::queryAttribute(const std::string& key) const {
    auto it = m_rows.find(key);
    return it == m_rows.end() ? nullptr : it->second;
}
