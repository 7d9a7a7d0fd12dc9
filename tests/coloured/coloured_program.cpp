// A program whose only purpose is its icon: the tests copy it into their folders to show the shell's
// icon of an application that has one of its own, in many colours (coloured.ico).
int main()
{
    return 0;
}
