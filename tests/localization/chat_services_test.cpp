/*
 * These tests drive the chat's word filter, its culture-dependent numbers and dates, and its
 * translation requests, mostly through Lua as the scripts do. The filter and the culture object
 * are single instances that keep their settings between calls, so the order of calls matters
 * within a test. Translations go to a local service that checks the signature, and their answers
 * arrive only when frames run.
 */
#include "engine/config/build_settings.h"
#include "host/io/http_client.h"
#include "localization/formats/culture_local_info.h"
#include "services/local_services.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ChatServicesTest : public test::EngineTest {};

TEST_F(ChatServicesTest, FirstListedWordThatFitsIsMasked) {
  // List order beats length: with ab before abc, "xabcx" becomes "x**cx", and with abc first it
  // becomes "x***x". The mask has one star for each UTF-16 unit, so né😀 gives four. A list of only
  // a carriage return holds no word.
  for (const auto& [words, text, expected] : {std::tuple{R"(ab\r\nabc\r\n)", "xabcx", "true x**cx ab"},
                                              {R"(abc\nab)", "xabcx", "true x***x abc"},
                                              {"ab", "aab a", "true a** a ab"},
                                              {"né😀", "né😀!", "true ****! né😀"},
                                              {R"(\r)", "Ab", "false Ab "}}) {
    // The list sits inside a Lua string, which turns its \r and \n into real line ends. The three
    // results are joined with spaces, so an empty word leaves a trailing space.
    EXPECT_EQ(Lua<std::string>(fmt::format(R"(local filter = FilterSensitiveWords.Instance filter:Initialize('{}', '')
        local found, text, word = filter:IsContainSensitiveWords('{}') return tostring(found) .. ' ' .. text .. ' ' .. word)",
                                           words, text)),
              expected);
  }
  EXPECT_FALSE(Lua<bool>("return FilterSensitiveWords.Instance:IsContainSensitiveWords(nil)"));
  // The two faces share their first UTF-16 unit; removing the listed one must leave the other
  // whole.
  EXPECT_EQ(Lua<std::string>(R"(FilterSensitiveWords.Instance:Initialize('', '#\r\n😀')
                                return select(2, FilterSensitiveWords.Instance:IsContainHideWords('a#\r\n😀😁')))"),
            "a\n😁");
}

TEST_F(ChatServicesTest, NumbersAndDatesFollowTheCulture) {
  Lua("culture = CultureLocalInfo.Instance");
  // The rows run in order on one instance, and the date calls name no culture: the last one
  // follows the German number and so reads 01.05.2024. Numbers are rounded to one decimal and drop
  // a zero there, so 1233.96 becomes 1,234 and -1234.56 becomes -1.234,6.
  for (const auto& [call, expected] : {std::pair{"GetLocalFormat(1234.5, 'en-US', true)", "1,234.5"},
                                       {"GetLocalFormat(1233.96, 'th-TH', false)", "1,234"},
                                       {"GetTimeLocalFormat('86400000')", "1/2/1970 12:00 AM"},
                                       {"GetLocalFormat(-1234.56, 'de-DE', false)", "-1.234,6"},
                                       {"GetTimeLocalFormat('1714550950000')", "01.05.2024 08:09"}}) {
    EXPECT_EQ(Lua<std::string>(fmt::format("return culture:{}", call)), expected);
  }
  // The culture set just before stays in force here, although the call names de-DE, whose decimal
  // sign would be a comma.
  EXPECT_EQ(Lua<std::string>("culture:SetCultureInfo('en') return culture:GetLocalFormat(0.5, 'de-DE', false)"), "0.5");
  EXPECT_EQ(Lua<int>("return culture:StampToDateTime('-1').Year"), 1969);
  // The last stamp still fits 64 bits but lies far beyond 253402300799999, the final millisecond
  // of the year 9999.
  for (const char* call :
       {"SetCultureInfo('zz-ZZ')", "StampToDateTime('1.5')", "GetTimeLocalFormat('922337203685477580')"}) {
    EXPECT_NE(LuaError(fmt::format("culture:{}", call)), "") << call;
  }
}

TEST_F(ChatServicesTest, AFormattedDateIsTheDayOfItsDateTimeEvenBeforeTheCalendarReform) {
  CultureLocalInfo& culture = CultureLocalInfo::Instance();
  // Called only for its effect: it makes German the culture of the dates below.
  culture.GetLocalFormat(0, "de-DE");
  // The second stamp is 15 October 1582, the first Gregorian day, and the next two fall on the day
  // before. A formatter that changes to the Julian calendar there would be ten days off. The last
  // two are the ends of the range, the years 1 and 9999; the year is not padded, so the first
  // reads 01.01.1.
  for (const char* stamp :
       {"0", "-12219292800000", "-12219379200000", "-12219331380000", "-62135596800000", "253402300799999"}) {
    const CultureLocalInfo::DateTime date = culture.StampToDateTime(stamp);
    EXPECT_EQ(culture.GetTimeLocalFormat(stamp),
              fmt::format("{:02}.{:02}.{} {:02}:{:02}", date.Day, date.Month, date.Year, date.Hour, date.Minute))
        << stamp;
  }
}

TEST_F(ChatServicesTest, SignedTranslationsReachTheirFunctionsAFrameLater) {
  services::LocalServices services({.published_folder = folder / "published", .state_folder = folder / "services"});
  // The service's certificate is its own, so the HTTP client has to be given it before the first
  // request.
  host::HttpClient::SetExtraCaFile(services.certificate.certificate_file);
  BuildSettings& settings = BuildSettings::Current();
  settings.translate_host = services.api.Host();
  settings.translate_project_id = services.translation.project_id;
  settings.translate_secret_key = services.translation.secret_key;
  Lua(R"(answers = {}
         function Ask(text) LiveData.Instance:Translate(text, nil, 'de', function(a) table.insert(answers, text .. ': ' .. a) end) end
         Ask('lost in a restart'))");
  // The engine stops while a request is open. Its answer must not turn up later, which the exact
  // list of two answers at the end confirms.
  test::StopEngine();
  RunFrames();
  test::StartEngine();

  Lua("Ask('é ~&')");
  // The parameters stand in alphabetical order and are percent-encoded: a space is %20 and not a
  // plus, ~ stays as it is, and the colons of the time become %3A.
  EXPECT_THAT(services.api.TakeRequests().back().body,
              testing::MatchesRegex("appId=[0-9]{8}&q=%C3%A9%20~%26&target=de&timeStamp=[-0-9]{10}T..%3A..%3A..Z"));
  // Only the second request is signed with the wrong key, as the first has already been taken from
  // the service. The count is still 0 because no frame has run to deliver an answer.
  settings.translate_secret_key = "another key";
  EXPECT_EQ(Lua<int>("Ask('refused') return #answers"), 0);
  RunFrames();
  EXPECT_THAT(Lua<std::vector<std::string>>("return answers"),
              ElementsAre(testing::AllOf(testing::StartsWith("é"), HasSubstr("[de] é ~&")),
                          testing::ContainsRegex("^refused: .*401")));
  EXPECT_EQ(CountLogged(services.translation.secret_key) + CountLogged("another key"), 0);
}

}  // namespace
