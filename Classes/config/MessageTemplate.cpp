/*
 * Loads the message texts from the XML file that matches the current language name.
 */
#include "MessageTemplate.h"

#include "XmlTable.h"

std::string MessageTemplate::fileForLanguage(const std::string& languageName) {
    if (languageName == "Chinese" || languageName == "French" || languageName == "Korean") {
        return "configXml/MessageTemplate_" + languageName + ".xml";
    }
    return "configXml/MessageTemplate.xml";
}

void MessageTemplate::InitData() {
    if (!beginLoad()) {
        return;
    }
    XmlTable table;
    table.parse(fileForLanguage(lastLoadLanguage));
    // Each text is copied because the attributes belong to the local XmlTable, which frees them on
    // return. The row's key comes from the "Key" attribute, not from rowKey.
    for (const auto& [rowKey, attributes] : table.queryAttributes()) {
        auto* row = new MessageTemplate;
        row->key = attributes->convertToString("Key");
        row->text = attributes->convertToString("Text");
        addRow(row);
    }
}
