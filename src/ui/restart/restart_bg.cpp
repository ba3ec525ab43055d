/*
 * Exposes the backdrop's container as an authored member and registers the type as a component.
 */
#include "ui/restart/restart_bg.h"

#include "host/base/type.h"

void RestartBG::Describe(host::Type<RestartBG>& type) { type.Authored("Container", &RestartBG::Container); }

void RegisterRestartTypes(host::TypeRegistry& types) { types.Add<RestartBG, host::Component>("RestartBG"); }
