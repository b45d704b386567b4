/* A plain aggregate whose integer is zero unless initialised otherwise. */
struct X11WorkAreas
{
    int strut = 0;
};
