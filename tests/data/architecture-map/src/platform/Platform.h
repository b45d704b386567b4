/* Names Platform without defining it, enough for pointers and references. */
struct Platform;
