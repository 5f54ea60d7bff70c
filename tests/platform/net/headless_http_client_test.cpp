/*
 * Checks an HTTP client that answers from a script instead of a network. A test stores an answer
 * or a failure for a URL together with a number of polls, starts a request, and then drives it to
 * completion with Poll() or with engine frames. A count of zero completes the request before Get()
 * returns. Requests are also recorded, so a test can inspect what was asked for after the answers
 * have arrived.
 */
#include "platform/backends/headless/headless_http_client.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/world_test.h"

namespace hv {
namespace {

// These strings serve as keys into the script, and a request must use the same URL to get its
// answer.
constexpr const char* kVersions = "https://server.example/Languages/getAllEnabled/";
constexpr const char* kFrench = "https://server.example/Sentences/get/french";

TEST(HeadlessHttpClientTest, ScriptedAnswersArriveAfterTheirPollsInStartOrder) {
  HeadlessHttpClient client;
  // The last argument is the number of polls the answer takes: two here and one for the French
  // sentences, so the request started second finishes first.
  client.SetResponse(kVersions, 200, R"([{"name":"french","version":3}])", 2);
  client.SetResponse(kFrench, 200, "title=Bonjour", 1);

  auto versions = client.Get(kVersions, {{"Accept", "application/json"}});
  auto french = client.Get(kFrench);
  EXPECT_FALSE(versions->IsDone());
  EXPECT_EQ(client.PendingCount(), 2u);

  client.Poll();
  EXPECT_FALSE(versions->IsDone());
  ASSERT_TRUE(french->Succeeded());
  EXPECT_EQ(french->Body(), "title=Bonjour");

  client.Poll();
  ASSERT_TRUE(versions->Succeeded());
  EXPECT_EQ(versions->Status(), 200);
  EXPECT_EQ(versions->Body(), R"([{"name":"french","version":3}])");
  EXPECT_EQ(client.PendingCount(), 0u);

  // The record keeps finished requests, in the order they were started, while the pending count
  // has already dropped to zero.
  ASSERT_EQ(client.Requests().size(), 2u);
  EXPECT_EQ(client.Requests()[0].url, kVersions);
  EXPECT_EQ(client.Requests()[0].headers, (HttpHeaders{{"Accept", "application/json"}}));
  EXPECT_TRUE(client.Requests()[1].headers.empty());
}

TEST(HeadlessHttpClientTest, ErrorsFailuresAndUnscriptedUrls) {
  HeadlessHttpClient client;
  client.SetResponse(kFrench, 500, "oops", 0);
  // A scripted failure has no HTTP status, so Status() stays 0. The 500 above is an answer: it
  // keeps its status and body and still counts as an error.
  client.SetFailure(kVersions, "Operation timed out after 30000 milliseconds", 0);

  auto server_error = client.Get(kFrench);
  ASSERT_TRUE(server_error->IsDone()) << "zero polls completes inside Get()";
  EXPECT_FALSE(server_error->Succeeded());
  EXPECT_EQ(server_error->Status(), 500);
  EXPECT_EQ(server_error->Error(), "HTTP 500");
  EXPECT_EQ(server_error->Body(), "oops");

  auto timed_out = client.Get(kVersions);
  EXPECT_FALSE(timed_out->Succeeded());
  EXPECT_EQ(timed_out->Status(), 0);
  EXPECT_EQ(timed_out->Error(), "Operation timed out after 30000 milliseconds");

  // A URL with no script entry ends as a refused connection, and one poll is enough for that.
  auto unknown = client.Get("https://elsewhere.example/");
  client.Poll();
  EXPECT_FALSE(unknown->Succeeded());
  EXPECT_NE(unknown->Error().find("Connection refused"), std::string::npos);

  // A failure with no message still reads as a failure.
  client.SetFailure(kFrench, "", 0);
  EXPECT_EQ(client.Get(kFrench)->Error(), "request failed");

  // Clearing drops the entry for this URL too, so it now fails in the same way as a URL that was
  // never scripted.
  client.ClearScript();
  auto cleared = client.Get(kFrench);
  client.Poll();
  EXPECT_NE(cleared->Error().find("Connection refused"), std::string::npos);
}

// The scripted network keeps the cap as the real one does, so that a headless run meets it too.
TEST(HeadlessHttpClientTest, AnAnswerOverTheSizeCapFails) {
  HeadlessHttpClient client;
  client.SetResponse(kFrench, 200, "title=Bonjour", 0);
  // The body is 13 bytes long, so a cap of 13 still lets it through and a cap of 12 does not: the
  // limit itself is allowed.
  client.SetMaxBodyBytes(13);
  EXPECT_TRUE(client.Get(kFrench)->Succeeded());
  client.SetMaxBodyBytes(12);
  auto request = client.Get(kFrench);
  ASSERT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Error(), "the answer is larger than the download size cap of 12 bytes");
  // The body is dropped altogether, not cut to the cap.
  EXPECT_TRUE(request->Body().empty());
}

TEST(HeadlessHttpClientTest, RequestsPendingWhenTheClientGoesAreCancelled) {
  auto client = std::make_unique<HeadlessHttpClient>();
  // Ten polls are asked for and none is made, so only the client's destruction can finish the
  // request. The caller's handle stays readable afterwards.
  client->SetResponse(kFrench, 200, "late", 10);
  auto request = client->Get(kFrench);
  client.reset();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Error(), "request cancelled");
}

class HeadlessHttpClientFrameTest : public test::WorldTest {};

TEST_F(HeadlessHttpClientFrameTest, AsAFrameServiceItIsPolledOncePerFrame) {
  HeadlessHttpClient client;
  engine().AddFrameService(&client);
  client.SetResponse(kFrench, 200, "title=Bonjour", 3);
  auto request = client.Get(kFrench);
  // Two of the three polls are used up here, and the single frame after the check supplies the
  // last.
  Step(2);
  EXPECT_FALSE(request->IsDone());
  Step();
  EXPECT_TRUE(request->Succeeded());
  // The client is a local that dies before the fixture's engine, so it has to leave the frame
  // services first.
  engine().RemoveFrameService(&client);
}

}  // namespace
}  // namespace hv
