/*
 * Checks the signing helpers from the outside in: the full parameter text first, then the random
 * texts, digests and ciphers beneath it. Tests that need a key pair or the scripted server's view
 * of a text use the fixture, whose Decipher undoes what the manager did. The others form a suite
 * of their own under the name Signing, because GoogleTest does not let TEST and TEST_F share one.
 */
#include <set>

#include "OnlineTest.h"
#include "character/LuckyDogData.h"
#include "online/signing/DESservice.h"
#include "online/signing/EncryptionService.h"
#include "online/signing/MD5Utils.h"
#include "online/signing/RSAService.h"
#include "online/signing/RequestDataEncrptManager.h"
#include "online/signing/StringUtils.h"
#include "online/signing/TimeUtils.h"

namespace game {
namespace {

using namespace std::chrono;
using namespace testing;
using platform::crypto::AsBytes;
using SigningTest = test::OnlineTest;

TEST_F(SigningTest, ValuesAreSignedWholeAndEscapedOnlyWhereTheServerWouldMisreadThem) {
    // The extra 12.9 milliseconds must be cut and not rounded: the timestamp ends in 012.
    platform::DeviceClock::Simulate(sys_seconds(1'800'000'000s) + 12'900us);
    const std::string text = RequestDataEncrptManager::GetEncryptParams(
        {{"token", "a+b/c== d"}, {"brand", "小米 9/Pro"}, {"xi", ""}}, {"openId=x&Z=1", "Z=50%"});
    // The simulated time is set by a static call and would otherwise outlast this test.
    platform::DeviceClock::UseSystem();

    const std::string nonce = text.substr(text.find("nonceStr=") + 9, 6);
    EXPECT_THAT(nonce, MatchesRegex("[0-9A-Z]{6}"));
    // Names are in byte order, so Z comes before brand. The brand keeps its slash and space, but
    // the token, which also holds + and =, has all of its special characters escaped. An item is
    // split at its first equals sign, which leaves x&Z=1 as the value of openId.
    EXPECT_THAT(text, MatchesRegex("Z=50%25&brand=小米 9/Pro&nonceStr=" + nonce +
                                   "&openId=x%26Z%3D1&timestamp=1800000000012&token=a%2Bb%2Fc%3D%3D%20d&xi="
                                   "&cipherTxt=([0-9A-Za-z]|%2B|%2F|%3D)+&sign=[0-9a-f]{32}"));
    // The signed text holds the values unescaped and ends in an ampersand.
    EXPECT_EQ(Decipher(text), "Z=50%&brand=小米 9/Pro&nonceStr=" + nonce +
                                  "&openId=x&Z=1&timestamp=1800000000012&token=a+b/c== d&xi=&");
}

TEST_F(SigningTest, RefusesAClashingItemAndAnUnusableKey) {
    for (const char* item : {"token=mine", "nonceStr=1", "sign=1", "bare"}) {
        EXPECT_THROW(RequestDataEncrptManager::GetEncryptParams({item}), std::invalid_argument) << item;
    }
    EXPECT_THAT([] { RSAService::RsaEncrypt("a", " \n"); },
                ThrowsMessage<std::invalid_argument>(StrEq("Invalid Public Key")));
    EXPECT_THROW(RSAService::RsaEncrypt("a", "<RSAKeyValue/>"), platform::crypto::Error);
    EXPECT_EQ(RSAService::RsaEncrypt("", ""), "");
}

TEST(Signing, RandomTextsNeverRepeatACharacterAndEndEvenAtFullLength) {
    // A text of 36 different characters uses up the whole alphabet, so a draw that retries on a
    // repeat must still come to an end.
    const std::string all = StringUtils::GetNonceStr(36);
    EXPECT_THAT(std::set(all.begin(), all.end()), SizeIs(36));
    EXPECT_THAT(StringUtils::GetRandomNum(10), MatchesRegex("[0-8]{9}9"));
    EXPECT_THROW(StringUtils::GetRandomStr(27), std::invalid_argument);
}

// The expected values come from other programs.
TEST(Signing, DigestsKeepTheirOddSpellings) {
    EXPECT_EQ(MD5Tool::String2MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Tool::String2MD5("盐😀"), "54a2b06effd36bd60c16664a998269ff");
    EXPECT_EQ(MD5Tool::GetMD5FromString("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(MD5Utils::GetMD5Base64(AsBytes("abc")), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(MD5Tool::ToHash("abc"), 1064627057);

    const test::TempFolder folder;
    // Here each byte is written without its leading zero: 90 01 50 becomes 90150, and the digest
    // has 31 digits.
    EXPECT_EQ(MD5Tool::GetFileMD5(folder.Write("file", "abc")), "90150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Tool::GetFileMD5(folder.Path() / "absent"), "");

    const LuckyDogData record{.testInt = 5};
    auto padded = platform::nrbf::Write(record);
    // The digest covers the record padded with zeros up to the next power of two.
    padded.resize(std::bit_ceil(padded.size()));
    EXPECT_EQ(MD5Tool::GetObjectMD5(&record), MD5Utils::GetMD5(padded));
    EXPECT_EQ(MD5Tool::GetObjectMD5<LuckyDogData>(nullptr), "");
}

TEST_F(SigningTest, SealedMessagesOpenOnlyWithTheRightKeys) {
    EXPECT_EQ(DESservice::Encode("闲野", "12345678 and more"), "336CB588346C157E");
    // The second key is eight bytes long in UTF-8 but only four characters, and it is refused too.
    // A bad key yields this text and no exception.
    for (const char* bad : {"1234567", "闲野12"}) EXPECT_EQ(DESservice::Encode("a", bad), "xxxx") << bad;
    // Three bytes do not make up a whole DES block of eight.
    EXPECT_EQ(DESservice::Decode("336CB5", "12345678"), "");

    EncryptionService::publickey = key.PublicXml();
    const auto sealed = platform::Json::ParseObject(EncryptionService::Encrypt("密信"));
    // The message is sealed under a random eight-digit DES key, which itself travels under RSA, so
    // the private key has to open it first.
    const std::string desKey =
        RSAService::DecriptByPrivateKey(sealed["securityKey"].Text(), key.PrivateXml());
    EXPECT_THAT(desKey, MatchesRegex("[1-9][0-9]{7}"));
    EXPECT_EQ(DESservice::Decode(sealed["securityData"].Text(), desKey), "密信");

    // "hello", signed by the openssl command.
    EncryptionService::publickey =
        "<RSAKeyValue><Modulus>00813qcOChVfO2bRzaMDT2O2yW3zxIjTSCPrdn0KFP/eFXdGJYFSPnzDo+tJpb6QqXeSl5v78lgU/"
        "bzmhO5SnQ==</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>";
    const auto signedAs = [](const char* msg) {
        return platform::Json::WriteObject(
            {{"msg", msg},
             {"sign",
              "O6L9API6qG+PuWMyRcqE97F0RXKy9jYi5v980JbbFzC3xJah2xUXDE2ffABdKD5eo0uSbSOQpPMn1gpJ65fX0w=="}});
    };
    EXPECT_EQ(EncryptionService::Decrypt(signedAs("hello")), "hello");
    EXPECT_THROW(EncryptionService::Decrypt(signedAs("hullo")), std::runtime_error);
    EXPECT_EQ(EncryptionService::Decrypt(R"({"msg":1})"), R"({"msg":1})");
}

}  // namespace
}  // namespace game
