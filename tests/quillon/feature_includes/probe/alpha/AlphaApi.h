// The named interface of alpha.
