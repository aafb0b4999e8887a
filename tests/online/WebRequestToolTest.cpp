/*
 * Sends requests through WebRequestTool to the scripted server and checks both ends: what arrived
 * there and what the callbacks were told. Answer sets the reply, a call queues the transfer, and
 * RunFrames carries it out and delivers the result, so nothing can be expected of a callback
 * before the frames have run. The fixture's two callbacks append to lists, which show the order
 * and number of the calls as well as their content.
 */
#include "OnlineTest.h"
#include "core/RoutineHelper.h"
#include "online/WebRequestToolExtras.h"
#include "online/WebRequestToolMedia.h"

namespace game {
namespace {

using namespace WebRequestTool;
using namespace testing;
using enum RequestResult;

class WebRequestToolTest : public test::OnlineTest {
protected:
    // For binary bodies, which are kept as Base64 in the source.
    void AnswerBase64(std::string_view text) {
        Answer({platform::crypto::AsText(platform::crypto::FromBase64(text))});
    }

    std::vector<std::pair<RequestResult, std::string>> texts;
    const TextCallback noteText = [this](RequestResult result, const std::string& text) {
        texts.emplace_back(result, text);
    };
    std::vector<std::pair<std::string, bool>> replies;
    const ReplyCallback noteReply = [this](const std::string& text, bool ok) {
        replies.emplace_back(text, ok);
    };
};

TEST_F(WebRequestToolTest, EachRequestTravelsAsTheServersExpect) {
    // The empty callbacks are part of the test: a request without one must still be sent.
    Get(Url("/a"), "", {});
    Get(Url("/a"), "x=1+1&y=b c", {});
    Post(Url("/a"), "x=1+1=2&y=野", {});
    // Unlike the text body above, a dictionary is form-encoded: a space becomes a plus, and a plus
    // becomes %2B. The pairs stay in the order given, with z k before a.
    Post(Url("/a"), StringDictionary{{"z k", "1+1=2&野"}, {"a", "(*)~"}}, {});
    UploadByPut(Url("/a"), "bytes", {});
    RoutineHelper::StartRoutine(CorGet(Url("/b"), std::function<void(RequestResult)>()));
    GetPkEnemyByPost(3, 1, {});
    // The ampersand inside the token must stay part of its value, or the server would read a
    // second level.
    GetPkResultByPost(1, 2, "a&level=99", 3, {});
    GetUserInfoByPost("t", 2, {});
    RunFrames();

    std::vector<std::string> seen;
    for (const auto& request : Requests())
        seen.push_back(request.method + " " + request.target + " " + request.body);
    const std::string pk = "POST /pk/holvar-tavrek-api/tavrek/";
    ASSERT_THAT(
        seen,
        ElementsAre(
            "GET /a ", "GET /a?x=1+1&y=b%20c ", "POST /a x=1+1=2&y=野",
            "POST /a z+k=1%2B1%3D2%26%E9%87%8E&a=(*)%7E", "PUT /a bytes", "GET /b ",
            pk + "fight.do?level=3&career=1&productId=p&vestId=v ",
            pk + "fightResult.do?fightResult=1&fileId=2&token=a%26level%3D99&level=3&productId=p&vestId=v ",
            pk + "checkIntegral.do?token=t&fileId=2&productId=p&vestId=v "));
    EXPECT_EQ(Requests()[0].get_header_value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(Requests()[2].get_header_value("Cache-Control"), "no-cache");
}

TEST_F(WebRequestToolTest, OnlyASuccessYieldsTheReplyAndAFaultyCallbackHarmsNoOther) {
    // Goes out before the first Post below, whose callback must still be reached after this one
    // has thrown.
    Get(Url("/a"), "", [](RequestResult, const std::string&) { throw std::runtime_error("oops"); });
    // The last body is 2 MiB long, and the transfer ends as too large.
    for (const Reply& reply : {Reply{"好"}, {"sorry", 500}, SILENCE, {std::string(2 << 20, 'x')}}) {
        Answer(reply);
        Post(Url("/a"), "", noteText);
        RunFrames();
    }
    // What is left of an address when its base is not set must not be taken for a host and a path.
    Answer({"reached"});
    // The size of the literal counts its closing zero, so taking off 1 cuts exactly the seven
    // characters of the scheme. Had the rest been used as an address, the text "reached" would
    // turn up as a sixth success or in place of the last error.
    Get(Url("/a").substr(std::size("http://") - 1), "", noteText);
    RunFrames();
    EXPECT_THAT(texts, ElementsAre(Pair(Success, "好"), Pair(ProtocolError, "HTTP status 500"),
                                   Pair(ConnectionError, HasSubstr("Timeout")),
                                   Pair(ConnectionError, HasSubstr("too large")), Pair(ConnectionError, _)));
    // Accounts for the one exception thrown on purpose.
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(WebRequestToolTest, OnlyAWholeDownloadReplacesTheFile) {
    const auto file = folder.Write("copy.save", "old");
    const auto download = [&](const Reply& reply, const std::filesystem::path& path) {
        Answer(reply);
        std::string results;
        // The callback writes to a local by reference, which holds only because RunFrames finishes
        // the transfer before the lambda returns. A second call would show as a doubled word.
        DownloadFile(Url("/file"), path, [&](bool ok) { results += ok ? "true" : "false"; });
        RunFrames();
        return results + " " + folder.Read("copy.save");
    };
    EXPECT_EQ(download({"not found", 404}, file), "false old");
    EXPECT_EQ(download(SILENCE, file), "false old");
    // The folder does not exist, so even a good reply has nowhere to go and the result is false.
    EXPECT_EQ(download({"new"}, folder.Path() / "absent" / "copy.save"), "false old");
    EXPECT_EQ(download({"new"}, file), "true new");
}

TEST_F(WebRequestToolTest, AnUploadSendsTheFileAsItWasAndAlwaysCallsBack) {
    UploadByPost(folder.Path() / "absent", Url("/up"), "a=1", noteReply);
    // Even for a missing file the callback waits for a later frame and is not made within the
    // call.
    EXPECT_THAT(replies, IsEmpty());
    // The length is given because the text holds a zero byte, at which the plain constructor would
    // stop.
    const std::string content("a\0\xff", 3);
    for (const Reply& reply : {Reply{"thanks"}, {"full", 500}}) {
        Answer(reply);
        UploadByPost(folder.Write("local.save", content), Url("/up"), "a=1", noteReply);
        // Changed after the call but before any frame: the bytes sent must be those read at the
        // time of the call.
        folder.Write("local.save", "later");
        RunFrames();
    }
    // Here a refusal passes on the server's own words, "full", whereas the text requests give the
    // status instead.
    EXPECT_THAT(replies, ElementsAre(Pair("", false), Pair("thanks", true), Pair("full", false)));
    // The missing file never led to a request.
    ASSERT_THAT(Requests(), SizeIs(2));
    EXPECT_EQ(Requests()[0].target, "/up?a=1");
    EXPECT_THAT(Requests()[0].get_file_value("file"),
                FieldsAre("file", content, "file.dat", "application/octet-stream"));
}

TEST_F(WebRequestToolTest, PicturesAreDecodedOrReportedAsMissing) {
    std::vector<std::pair<int, std::vector<std::uint32_t>>> pictures;
    std::vector<WebRequestArgs> carriers;
    const auto fetch = [&](int index) {
        GetTexture(Url("/p"), index, [&](const Texture& picture, int same) {
            // A missing picture is noted as an empty list of pixels.
            pictures.emplace_back(same, picture.value_or(engine::Bitmap()).pixels);
        });
        // Wrapping the index in an any picks the overload that returns a carrier, with the picture
        // first and the index second.
        GetTexture(Url("/p"), std::any(index), [&](const WebRequestArgs& args) { carriers.push_back(args); });
        GetTexture(Url("/p?token=") + TOKEN, {});
        RunFrames();
    };
    // A red and a blue pixel, through a palette.
    AnswerBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAMAAADD/I+4AAAABlBMVEX/"
        "AAAAAP9sof2OAAAAC0lEQVR4nGNgYAQAAAQAAr96P0oAAAAASUVORK5CYII=");
    fetch(1);
    Answer({"<html/>"});
    fetch(2);
    // Pixels have their alpha in the top byte, so 0xFFFF0000 is opaque red. The page of the second
    // fetch arrives with status 200 and fails only in decoding, and its index still comes back.
    EXPECT_THAT(pictures, ElementsAre(Pair(1, ElementsAre(0xFFFF0000, 0xFF0000FF)), Pair(2, IsEmpty())));
    ASSERT_THAT(carriers,
                ElementsAre(FieldsAre(Success, SizeIs(2)), FieldsAre(DataProcessingError, SizeIs(2))));
    EXPECT_EQ(std::any_cast<engine::Bitmap>(carriers[0].objs[0]).width, 2);
    EXPECT_FALSE(carriers[1].objs[0].has_value());
    EXPECT_EQ(std::any_cast<int>(carriers[1].objs[1]), 2);
}

TEST_F(WebRequestToolTest, SoundsAndPackagesCallBackOnlyWhenTheyAreWhatWasAskedFor) {
    constexpr auto WAVE = "UklGRioAAABXQVZFZm10IBAAAAABAAEAQB8AAIA+AAACABAAZGF0YQYAAAAAAOgDGPw=";
    constexpr auto ZIP =
        "UEsDBBQAAAAIADKTml3myUE7CwAAAOgDAAAIAAAAVWkvYS5zdmerqBgFo2AUDHcAAFBLAQIUAxQAAAAIADKTml3myUE7CwAAAOgD"
        "AAAIAAAAAAAAAAAAAACAAQAAAABVaS9hLnN2Z1BLBQYAAAAAAQABADYAAAAxAAAAAAA=";
    std::vector<engine::Sound> sounds;
    std::vector<AssetBundle> bundles;
    // Each content is asked for both as a sound and as a package, which makes six requests. Two
    // succeed and call back; the other four leave only a line in the log.
    for (const auto* content : {WAVE, ZIP, ""}) {
        AnswerBase64(content);
        GetAudioClip(
            Url("/a"), [&](const engine::Sound& sound) { sounds.push_back(sound); }, AudioType::Wav);
        GetAssetBundle(Url("/a"), [&](const AssetBundle& bundle) { bundles.push_back(bundle); });
        RunFrames();
    }
    EXPECT_THAT(sounds, ElementsAre(FieldsAre(8000, 1, ElementsAre(0, 1000, -1000))));
    EXPECT_THAT(bundles, ElementsAre(AssetBundle{{"Ui/a.svg", std::string(1000, 'x')}}));
    EXPECT_EQ(log.Count("下载失败"), 4);
    // The entry unpacks to 1000 bytes, one more than this limit allows.
    EXPECT_THROW(platform::ReadZip(platform::crypto::AsText(platform::crypto::FromBase64(ZIP)), 999),
                 std::runtime_error);
}

}  // namespace
}  // namespace game
