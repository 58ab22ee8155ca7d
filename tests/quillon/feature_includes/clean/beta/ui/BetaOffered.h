// What beta offers the other features' pages.
