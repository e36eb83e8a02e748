#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/Attachments.h"

namespace engine::skeleton {

class Atlas;
class Skin;

// Makes the attachments a skeleton file asks for. Failures return null and
// keep the reason in getError().
class AttachmentLoader {
public:
    virtual ~AttachmentLoader() = default;
    virtual std::unique_ptr<RegionAttachment> newRegionAttachment(const Skin* skin, const std::string& name,
                                                                  const std::string& path) = 0;
    virtual std::unique_ptr<BoundingBoxAttachment> newBoundingBoxAttachment(const Skin* skin, const std::string& name);
    // Called once the attachment's fields are set.
    virtual void configureAttachment(Attachment* attachment) {}
    const std::string& getError() const { return _error; }

protected:
    std::string _error;
};

// Region attachments show regions of an atlas found by their path. The
// atlas must outlive the loader and the attachments.
class AtlasAttachmentLoader : public AttachmentLoader {
public:
    explicit AtlasAttachmentLoader(const Atlas* atlas) : _atlas(atlas) {}
    std::unique_ptr<RegionAttachment> newRegionAttachment(const Skin* skin, const std::string& name,
                                                          const std::string& path) override;
    // Brings the corner offsets up to date.
    void configureAttachment(Attachment* attachment) override;
    const Atlas* getAtlas() const { return _atlas; }

private:
    const Atlas* _atlas;
};

} // namespace engine::skeleton
