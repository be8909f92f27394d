// The built-in name pools of NameGenerator: 31 first names and 31 surnames for each
// of the nine nations that have them.
#include <cstddef>
#include <string>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/nations.h"

namespace qzd {

namespace {

// One nation's built-in names: its country number and two comma-separated lists that Fill splits
// into its two pools.
struct DefaultPool {
  int country;
  const char* first_names;
  const char* last_names;
};

// The nine nations with built-in pools; the nations test expects each list to give 31 distinct
// names, so places 0 to 30 are written and place 31 is left as it was.
constexpr DefaultPool kDefaultPools[] = {
    {1,  // Britain
     "Alan, Arthur, Bernard, Brian, Charles, Colin, David, Dennis, Derek, Donald, Edward, Eric, "
     "Frank, Geoffrey, George, Gordon, Harold, Henry, Ian, James, John, Kenneth, Leonard, "
     "Michael, Nigel, Peter, Richard, Robert, Stanley, Thomas, William",
     "Adams, Baker, Bennett, Brooks, Carter, Clarke, Cooper, Davies, Edwards, Evans, Fletcher, "
     "Green, Hall, Harris, Hughes, Jackson, Johnson, King, Lewis, Martin, Morris, Parker, "
     "Phillips, Roberts, Shaw, Taylor, Turner, Walker, Ward, Watson, Wright"},
    {2,  // Germany
     "Adolf, Albert, Bernhard, Dieter, Egon, Ernst, Franz, Friedrich, Georg, Gerhard, Guenther, "
     "Hans, Heinrich, Heinz, Helmut, Herbert, Hermann, Horst, Johann, Josef, Karl, Kurt, Ludwig, "
     "Manfred, Otto, Paul, Rudolf, Walter, Werner, Wilhelm, Wolfgang",
     "Bauer, Becker, Braun, Fischer, Frank, Friedrich, Hartmann, Hoffmann, Huber, Jung, Kaiser, "
     "Keller, Klein, Koch, Krause, Krueger, Lange, Lehmann, Meyer, Mueller, Neumann, Richter, "
     "Schmidt, Schneider, Schulz, Schwarz, Wagner, Weber, Werner, Wolf, Zimmermann"},
    {3,  // United States
     "Bill, Bob, Carl, Charles, Dale, Dean, Don, Earl, Ed, Frank, Fred, Gene, George, Harold, "
     "Harry, Howard, Jack, James, Jim, Joe, John, Lloyd, Marvin, Paul, Ralph, Ray, Richard, "
     "Roy, Stanley, Tom, Walter",
     "Allen, Anderson, Brown, Campbell, Clark, Collins, Davis, Evans, Foster, Garcia, Hayes, "
     "Hill, Jackson, Johnson, Jones, Kelly, Lee, Miller, Mitchell, Moore, Murphy, Nelson, "
     "O'Brien, Parker, Reed, Robinson, Smith, Stewart, Thompson, Walsh, Wilson"},
    {4,  // Japan
     "Akira, Hideo, Hiroshi, Ichiro, Isamu, Jiro, Kazuo, Kenji, Kiyoshi, Makoto, Masao, "
     "Minoru, Noboru, Osamu, Saburo, Shigeru, Shiro, Susumu, Tadashi, Takeshi, Tamotsu, "
     "Tetsuo, Toshio, Tsutomu, Yasuo, Yoshio, Yukio, Yutaka, Goro, Haruo, Nobuo",
     "Abe, Fujita, Goto, Hasegawa, Hayashi, Ikeda, Inoue, Ishii, Ito, Kato, Kimura, "
     "Kobayashi, Kondo, Maeda, Matsumoto, Mori, Murakami, Nakamura, Ogawa, Okada, Saito, "
     "Sakamoto, Sasaki, Suzuki, Takahashi, Tanaka, Watanabe, Yamada, Yamamoto, Yoshida, Endo"},
    {5,  // Russia
     "Aleksandr, Aleksei, Anatoli, Andrei, Boris, Dmitri, Fyodor, Georgi, Grigori, Igor, Ivan, "
     "Konstantin, Leonid, Mikhail, Nikolai, Oleg, Pavel, Pyotr, Roman, Semyon, Sergei, Stepan, "
     "Timofei, Vadim, Valentin, Vasili, Viktor, Vladimir, Yakov, Yevgeni, Yuri",
     "Alekseev, Belov, Bogdanov, Fedorov, Frolov, Gusev, Ivanov, Karpov, Kiselev, Kozlov, "
     "Kuznetsov, Lebedev, Makarov, Medvedev, Mikhailov, Morozov, Nikitin, Novikov, Orlov, "
     "Pavlov, Petrov, Popov, Semenov, Smirnov, Sokolov, Solovyov, Stepanov, Volkov, "
     "Vorobyov, Yegorov, Zaitsev"},
    {6,  // Italy
     "Alberto, Alessandro, Antonio, Bruno, Carlo, Dario, Enrico, Enzo, Ettore, Fabio, Franco, "
     "Giacomo, Giorgio, Giovanni, Giuseppe, Guido, Luigi, Marco, Mario, Massimo, Nicola, "
     "Paolo, Pietro, Renato, Roberto, Salvatore, Sergio, Stefano, Tullio, Ugo, Vittorio",
     "Barbieri, Bianchi, Bruno, Colombo, Conti, Costa, De Luca, Esposito, Ferrara, Ferrari, "
     "Fontana, Galli, Gallo, Giordano, Greco, Lombardi, Mancini, Marino, Martini, Moretti, "
     "Ricci, Rinaldi, Rizzo, Romano, Rossi, Russo, Santoro, Serra, Testa, Villa, Leone"},
    {13,  // Poland
     "Adam, Andrzej, Antoni, Bogdan, Boleslaw, Czeslaw, Edward, Franciszek, Henryk, Jan, "
     "Janusz, Jerzy, Jozef, Kazimierz, Krzysztof, Leon, Marian, Mieczyslaw, Piotr, Roman, "
     "Stanislaw, Stefan, Tadeusz, Tomasz, Waclaw, Wladyslaw, Witold, Wojciech, Zbigniew, "
     "Zdzislaw, Zygmunt",
     "Dabrowski, Grabowski, Jablonski, Jankowski, Kaczmarek, Kaminski, Kowalczyk, Kowalski, "
     "Kozlowski, Krawczyk, Lewandowski, Majewski, Mazur, Michalski, Nowak, Nowakowski, "
     "Olszewski, Pawlowski, Piotrowski, Sikora, Szymanski, Wieczorek, Wisniewski, Wojciechowski, "
     "Wojcik, Wrobel, Zajac, Zielinski, Gorski, Baran, Lis"},
    {15,  // France
     "Alain, Andre, Bernard, Charles, Claude, Daniel, Emile, Etienne, Francois, Georges, "
     "Gerard, Guy, Henri, Jacques, Jean, Joseph, Jules, Louis, Lucien, Marcel, Maurice, Michel, "
     "Paul, Philippe, Pierre, Rene, Robert, Roger, Yves, Raymond, Marc",
     "Bernard, Bertrand, Blanc, Bonnet, Dubois, Durand, Dupont, Fontaine, Fournier, Garnier, "
     "Girard, Lambert, Laurent, Lefebvre, Leroy, Martin, Mercier, Michel, Moreau, Morel, "
     "Petit, Richard, Robert, Roussel, Roux, Simon, Thomas, Vincent, Faure, Chevalier, Rousseau"},
    {16,  // Romania
     "Alexandru, Andrei, Anton, Aurel, Constantin, Cristian, Dan, Dumitru, Emil, Eugen, "
     "Florin, Gheorghe, Grigore, Horia, Ilie, Ioan, Ion, Iosif, Marin, Mihai, Mircea, Nicolae, "
     "Octavian, Petre, Radu, Sorin, Stefan, Traian, Valeriu, Vasile, Victor",
     "Albu, Barbu, Constantinescu, Dinu, Dobre, Dumitrescu, Florea, Georgescu, Ionescu, "
     "Lungu, Marin, Matei, Munteanu, Nistor, Oprea, Pavel, Popa, Popescu, Preda, Radu, Rusu, "
     "Serban, Stan, Stanciu, Stoica, Tudor, Ungureanu, Vasile, Voicu, Zamfir, Moldovan"},
};

// Stores the list's names into the pool from place 0 on, stopping at kNamePoolPlaces; places past
// the last name keep what they held, and no draw range is set, unlike the country file's reader.
void Fill(NamePool& pool, const std::string& list) {
  std::size_t place = 0, start = 0;
  // Testing start against the size, not below it, lets the name after the last comma be stored:
  // for "A, B" the comma at 1 stores "A", start moves to 2, no comma follows so comma becomes 4
  // and " B" is trimmed to "B", then start 5 ends the loop.
  while (start <= list.size() && place < kNamePoolPlaces) {
    std::size_t comma = list.find(',', start);
    // Without a further comma the name runs to the end; so an empty list stores one empty name at
    // place 0, and a trailing comma stores an empty name after the last one.
    if (comma == std::string::npos) comma = list.size();
    // Trimming drops the blank after each comma and any blank before it.
    pool[place++] = Trim(list.substr(start, comma - start));
    start = comma + 1;
  }
}

}  // namespace

// Each call overwrites the same places with the same names, so repeated calls leave the same
// pools; the pools of countries not in the table are untouched.
void NameGenerator(Qzd& q) {
  for (const DefaultPool& p : kDefaultPools) {
    // Release 6.1 keeps no pools for country 15.
    if (q.release == Release::k61 && p.country == 15) continue;
    // A country number the nation table gives no entry for is skipped.
    Nation* nation = q.nations.Find(p.country);
    if (nation == nullptr) continue;
    // The draw ranges are not touched, so GetPilotName keeps drawing over whatever ranges the
    // nation already holds.
    Fill(nation->first_names, p.first_names);
    Fill(nation->last_names, p.last_names);
  }
}

}  // namespace qzd
