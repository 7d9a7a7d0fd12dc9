// A program whose only purpose is its icon: four 16-colour images of 32 to 64 pixels (sizes.ico), from
// which the shell picks the one of the display's icon size.
int main()
{
    return 0;
}
