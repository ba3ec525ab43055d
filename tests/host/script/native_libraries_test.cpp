/*
 * The tests run native Lua libraries inside the fixture's script state: binary packing, pattern
 * matching, JSON, sockets, the LuaJIT compiler and protocol buffers. Libraries are opened or
 * preloaded from C++ first, and a chunk then asserts on results small enough to check by hand.
 */
#include "host/script/native_libraries.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include "support/world_test.h"

namespace host {
namespace {

using testing::HasSubstr;

using NativeLibrariesTest = test::WorldTest;

TEST_F(NativeLibrariesTest, EachWorksFromLua) {
  // The libraries opened with true are used below as globals; those opened with false, like the
  // preloaded ones, are reached through require.
  Scripts().OpenLibrary("struct", luaopen_struct, true);
  Scripts().OpenLibrary("lpeg", luaopen_lpeg, true);
  Scripts().OpenLibrary("cjson", luaopen_cjson, false);
  Scripts().OpenLibrary("cjson.safe", luaopen_cjson_safe, false);
  Scripts().PreloadLibrary("socket.core", luaopen_socket_core);
  Scripts().PreloadLibrary("mime.core", luaopen_mime_core);
  // 258 is 1 * 256 + 2, so big-endian I2 gives the bytes 1 and 2, and s1 puts the length 2 before
  // "ab". Port 0 lets the system pick a free port, which getsockname then reports. One thread can
  // play both ends because the listen queue completes the connection before accept is called.
  Lua(R"(
    assert(struct.pack(">I2s1", 258, "ab") == "\1\2\2ab" and struct.unpack("<i4", "\255\255\255\255") == -1)
    assert(struct.size(">i4i2") == 6)
    assert(lpeg.match(lpeg.C(lpeg.R("09") ^ 1), "42x") == "42")
    assert(require("cjson").decode('{"a":[1,2]}').a[2] == 2 and require("cjson.safe").decode("{") == nil)
    assert(require("mime.core").b64("abc") == "YWJj")

    local socket = require("socket.core")
    local server, client = socket.tcp(), socket.tcp()
    assert(server:bind("127.0.0.1", 0) and server:listen(1))
    assert(client:connect(server:getsockname()) and client:send("hello\n"))
    assert(server:accept():receive() == "hello")
  )");
}

TEST_F(NativeLibrariesTest, TheCompilerIsOnAndCompilesAHotLoop) {
  // The loop adds 142 full rounds of 0 to 6, which is 142 * 21 = 2982, and then 1 to 6, which is
  // 21 more: 3003. Trace 1 exists only if something was really compiled, which jit.status alone
  // does not show.
  Lua(R"(
    assert(jit.status(), "the compiler is off on " .. jit.arch)
    local sum = 0
    for i = 1, 1000 do sum = sum + i % 7 end
    assert(sum == 3003 and require("jit.util").traceinfo(1), "no trace was compiled on " .. jit.arch)
  )");
}

TEST_F(NativeLibrariesTest, ProtocolBuffersRoundTripAndRefuseBadInput) {
  // The schema is written as descriptor text and serialized here, so the test needs no generated
  // code and no descriptor file.
  google::protobuf::FileDescriptorSet set;
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(file {
    name: "game.proto" package: "game" syntax: "proto3"
    enum_type { name: "Side" value { name: "LEFT" number: 0 } value { name: "RIGHT" number: 1 } }
    message_type {
      name: "Unit"
      field { name: "id" number: 1 type: TYPE_INT64 }
      field { name: "name" number: 2 type: TYPE_STRING }
      field { name: "side" number: 3 type: TYPE_ENUM type_name: "Side" }
      field { name: "pets" number: 4 type: TYPE_MESSAGE type_name: "Unit" label: LABEL_REPEATED }
      field { name: "leader" number: 5 type: TYPE_MESSAGE type_name: "Unit" }
      field { name: "bag" number: 6 type: TYPE_MESSAGE type_name: "BagEntry" label: LABEL_REPEATED }
      nested_type {
        name: "BagEntry" options { map_entry: true }
        field { name: "key" number: 1 type: TYPE_INT64 } field { name: "value" number: 2 type: TYPE_FLOAT }
      }
    }})",
                                                            &set));
  Scripts().OpenLibrary("pb", luaopen_pb, true);
  SetGlobal("schema", set.SerializeAsString());
  // For id = 150 the key byte is 8 (field 1, varint); 150 is split into its low seven bits, 22 +
  // 128 = 150, and a final 1. An enum may be sent by name but comes back as its number. An absent
  // text reads as "", an absent message as nil and an absent list as empty. Loading the same
  // schema twice is allowed.
  Lua(R"(
    assert(pb.load(schema) and pb.load(schema))
    assert(pb.encode("game.Unit", {id = 150}) == "\8\150\1")
    local sent = {id = 9007199254740993LL, side = "RIGHT", pets = {{name = "owl"}}, bag = {[7] = 0.5}}
    local unit = pb.decode("game.Unit", pb.encode("game.Unit", sent))
    assert(unit.id == sent.id and unit.side == 1 and unit.name == "" and unit.leader == nil)
    assert(unit.pets[1].name == "owl" and #unit.pets[1].pets == 0 and unit.bag[7] == 0.5)
  )");
  // The backslashes are doubled so that Lua, not C++, reads the escapes. The bytes \18\9 announce
  // a text of nine bytes in field 2, but only two follow. A unit that leads itself has no end, so
  // the encoder has to stop at a depth limit.
  const std::pair<const char*, const char*> cases[] = {
      {"pb.load('\\255')", "pb.load: not a descriptor set"},
      {"pb.decode('game.Unit', '\\18\\9ab')", "pb.decode: the bytes are no valid game.Unit"},
      {"pb.encode('game.Nope', {})", "no message type 'game.Nope'"},
      {"pb.encode('game.Unit', {pets = {{name = 1}}})", "pets: [1]: name: expected a text"},
      {"pb.encode('game.Unit', {nmae = 'x'})", "nmae: no such field"},
      {"local unit = {}; unit.leader = unit; pb.encode('game.Unit', unit)", "nested too deeply"},
  };
  for (const auto& [source, message] : cases) EXPECT_THAT(LuaError(source), HasSubstr(message)) << source;
}

}  // namespace
}  // namespace host
