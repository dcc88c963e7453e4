#pragma once
// The module's shared global routines, in one include.
#include "frame/korva_audit.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_preferences.h"
#include "frame/korva_queries.h"
#include "frame/korva_session_facts.h"
#include "frame/korva_text.h"
