#include "overlays/PrivacyPolicyFile.h"
#include "support/HostileFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

struct PolicyCase {
    const char* label;
    std::function<void(const QString& path)> build;
    const char* html;
    const char* problem;
};

class PrivacyPolicyFileTest : public ::testing::TestWithParam<PolicyCase> { };

// The window is handed text, never a path it would open itself; whatever stands at the path, reading returns at once.
TEST_P(PrivacyPolicyFileTest, ReadsThePolicyOrSaysWhyNot)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Velmora_privacy_policy.html"));
    GetParam().build(path);
    const PrivacyPolicyDocument document = ReadPrivacyPolicy(path);
    EXPECT_EQ(document.html, QString::fromUtf8(GetParam().html));
    EXPECT_EQ(document.problem, QString::fromLatin1(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivacyPolicyFileTest,
    ::testing::Values(
        PolicyCase { "utf8", [](const QString& p) { WriteFile(p, "<p>Caf\xc3\xa9</p>"); }, "<p>Caf\xc3\xa9</p>", "" },
        PolicyCase { "declaredLatin1",
            [](const QString& p) { WriteFile(p, "<meta charset=\"iso-8859-1\"><p>Caf\xe9</p>"); },
            "<meta charset=\"iso-8859-1\"><p>Caf\xc3\xa9</p>", "" },
        PolicyCase { "missing", [](const QString&) {}, "", "file not found" },
        PolicyCase { "fifo", [](const QString& p) { MakeFifo(p); }, "",
            "cannot be opened (it is a named pipe (FIFO), not a file)" },
        PolicyCase { "folder", [](const QString& p) { QDir().mkdir(p); }, "",
            "cannot be opened (it is a folder, not a file)" },
        PolicyCase { "sparseGigabyte", [](const QString& p) { MakeSparseFile(p, "<p>", qint64 { 1 } << 30); }, "",
            "larger than 1048576 bytes" }),
    [](const ::testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.label); });

} // namespace
} // namespace velmora
