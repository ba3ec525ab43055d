#pragma once

/// Marks a component field that an editor shows but does not let the author change. It does nothing at run time.
struct ReadOnlyAttribute {};
