#pragma once

#include <string_view>

namespace host {

/// The part of the binding that is written in Lua, where the compiler can inline it. It runs first in every state and
/// returns the functions that C++ calls by name.
inline constexpr std::string_view kScriptPrelude = R"lua(
local write_line, report_exception, find_module = ...
local ffi = require("ffi")
local error, ipairs, rawget, rawset, select, tonumber, tostring, type =
      error, ipairs, rawget, rawset, select, tonumber, tostring, type
local helpers = {}

function print(...)
  local texts = {...}
  for i = 1, select("#", ...) do texts[i] = tostring(texts[i]) end
  write_line(table.concat(texts, "\t"))
end

package.loaders = {package.loaders[1], find_module}

function helpers.get(owner, key) return owner[key] end
function helpers.set(owner, key, value) owner[key] = value end
function helpers.identity(value) return value end
function helpers.collect(how) collectgarbage(how) end

function helpers.flatten(source)
  local flat = {}
  for key, value in pairs(source) do
    flat[#flat + 1] = tostring(key)
    flat[#flat + 1] = value
  end
  return flat
end

function helpers.find_function(name)
  local value = rawget(_G, name)
  if type(value) == "function" then return value end
end

function helpers.call_global(name, ...)
  local value = helpers.find_function(name)
  if value then return value(...) end
end

function helpers.open_library(name, open, global)
  local library = open(name)
  package.loaded[name] = library
  if global then rawset(_G, name, library) end
end

function helpers.preload_library(name, open) package.preload[name] = open end

-- 64-bit integers cross as two halves.

local int64, uint64 = ffi.typeof("int64_t"), ffi.typeof("uint64_t")

function helpers.join64(high, low, signed)
  local bits = uint64(high) * 0x100000000 + low
  return signed and int64(bits) or bits
end

function helpers.split64(value)
  local signed = ffi.istype(int64, value)
  if not signed and not ffi.istype(uint64, value) then return nil, nil, nil end
  local bits = uint64(value)
  return tonumber(bits / 0x100000000), tonumber(bits % 0x100000000), signed and value < 0
end

-- Classes.

local function no_member(class_name, key)
  error(class_name .. " has no member '" .. tostring(key) .. "'", 3)
end

local function not_settable(class_name, key)
  error(class_name .. " has no member '" .. tostring(key) .. "' that can be set", 3)
end

function helpers.object_metatable(name, methods, getters, setters, finalize)
  return {
    __index = function(object, key)
      local method = methods[key]
      if method then return method end
      local getter = getters[key]
      if not getter then no_member(name, key) end
      return getter(object)
    end,
    __newindex = function(object, key, value)
      local setter = setters[key]
      if not setter then not_settable(name, key) end
      return setter(object, value)
    end,
    __tostring = function() return name end,
    __gc = finalize,
    __metatable = name,
  }
end

-- The table may be there already, as the namespace of a class that was bound earlier.
function helpers.define_class(name, members, getters, setters)
  local class = _G
  for piece in name:gmatch("[^.]+") do
    if rawget(class, piece) == nil then rawset(class, piece, {}) end
    class = rawget(class, piece)
  end
  for key, value in pairs(members) do rawset(class, key, value) end
  setmetatable(class, {
    __index = function(_, key)
      local getter = getters[key]
      if not getter then no_member(name, key) end
      return getter()
    end,
    __newindex = function(_, key, value)
      local setter = setters[key]
      if not setter then not_settable(name, key) end
      return setter(value)
    end,
    __name = name,
  })
end

-- Routines: coroutines that the looper resumes. A plain yield waits one frame.

local routines, stopped = {}, setmetatable({}, {__mode = "k"})
local clock

local function resume(routine, ...)
  local ok, frames, seconds = coroutine.resume(routine.thread, ...)
  if not ok then report_exception(tostring(frames), debug.traceback(routine.thread)) end
  routine.frame = clock.FrameCount + math.max(ok and tonumber(frames) or 1, 1)
  routine.time = clock.Now + (tonumber(seconds) or 0)
end

local function alive(routine)
  return not stopped[routine.thread] and coroutine.status(routine.thread) ~= "dead"
end

function helpers.step_routines()
  local count = #routines
  if count == 0 then return end
  local frame, now = clock.FrameCount, clock.Now
  for i = 1, count do
    local routine = routines[i]
    if alive(routine) and frame >= routine.frame and now >= routine.time then resume(routine) end
  end
  local kept = 0
  for i, routine in ipairs(routines) do
    routines[i] = nil
    if alive(routine) then
      kept = kept + 1
      routines[kept] = routine
    end
  end
end

function helpers.define_routines()
  clock = Host.Time
  rawset(Host, "StartRoutine", function(body, ...)
    if type(body) ~= "function" then error("Host.StartRoutine: bad argument #1: expected a function", 2) end
    local routine = {thread = coroutine.create(body)}
    routines[#routines + 1] = routine
    resume(routine, ...)
    return routine.thread
  end)
  rawset(Host, "StopRoutine", function(thread)
    if thread then stopped[thread] = true end
  end)
  rawset(Host, "WaitFrames", function(count) coroutine.yield(count) end)
  rawset(Host, "WaitSeconds", function(seconds) coroutine.yield(1, seconds) end)
end

return helpers
)lua";

}  // namespace host
