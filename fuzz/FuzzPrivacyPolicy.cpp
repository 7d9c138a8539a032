// libFuzzer target: any bytes as the privacy policy. Reads it as the privacy window does and, when it may be shown,
// lays it out in a document that loads its pictures as the window's browser does. Beside the policy lies the game's
// picture; outside its folder lies another of a size of its own, which must never be loaded.
#include "FuzzCheck.h"
#include "FuzzEnvironment.h"
#include "overlays/PrivacyPolicyFile.h"
#include "overlays/PrivacyPolicyResources.h"

#include <QDir>
#include <QImage>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

namespace {

// The window's browser at its design size.
constexpr qreal PageWidth = 625;
// The picture outside the resource folder; nothing loaded may have its size.
constexpr QSize OutsideSize { 7, 5 };
constexpr QSize InsideSize { 3, 2 };
constexpr int DecodeLimitMegabytes = 64;

QString g_resources;
QString g_policyPath;

// The browser's loading, without the widget: everything goes through the resource rules.
class PolicyDocument final : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QVariant resource = velmora::LoadPrivacyPolicyResource(g_resources, type, name);
        FUZZ_CHECK(resource.value<QImage>().size() != OutsideSize);
        return resource;
    }
};

void writePicture(const QString& path, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(path, "PNG");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartQtForFuzzing("fuzz_privacy_policy", DecodeLimitMegabytes);
    const QDir scratch(FuzzScratchFolder());
    scratch.mkpath(QStringLiteral("Velmora_resources"));
    g_resources = scratch.filePath(QStringLiteral("Velmora_resources"));
    g_policyPath = g_resources + QStringLiteral("/Velmora_privacy_policy.html");
    writePicture(g_resources + QStringLiteral("/logo.png"), InsideSize);
    writePicture(scratch.filePath(QStringLiteral("secret.png")), OutsideSize);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFuzzInput(g_policyPath, data, size))
        return 0;
    const velmora::PrivacyPolicyDocument policy = velmora::ReadPrivacyPolicy(g_policyPath);
    FUZZ_CHECK(policy.html.isEmpty() || policy.problem.isEmpty());
    if (!policy.problem.isEmpty())
        return 0;
    PolicyDocument document;
    document.setHtml(policy.html);
    document.setTextWidth(PageWidth);
    document.size();
    return 0;
}
