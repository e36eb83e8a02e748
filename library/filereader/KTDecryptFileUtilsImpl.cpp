/*
 * Unscrambles whole-file reads; the qualified base call avoids recursing into this override.
 */
#include "KTDecryptFileUtilsImpl.h"

engine::Data KTDecryptFileUtilsImpl::getDataFromFile(const std::string& filename) const {
    engine::Data data = engine::FileUtils::getDataFromFile(filename);
    decryptData(data);
    return data;
}
