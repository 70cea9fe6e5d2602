/*
 * Copies a tool embedded in the Qt resources, found by its number, into a byte vector, unpacking
 * it if stored compressed.
 */
#include "platform/ResourcePayloads.h"

#include <QResource>
#include <QString>

namespace tembrix::platform {

std::optional<std::vector<unsigned char>> findToolPayload(int resourceId) {
    const QResource resource(QStringLiteral(":/tools/%1").arg(resourceId));
    if (!resource.isValid()) return std::nullopt;
    const QByteArray bytes = resource.uncompressedData();
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

}  // namespace tembrix::platform
