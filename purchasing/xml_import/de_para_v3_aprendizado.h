#pragma once
// What an import teaches for the next documents: the supplier's own product code of each own
// material, and per entry category the mapping of the supplier's CFOP and tax situations to the
// entry ones. Both run inside the import's transaction and raise on any database error.
#include <memory>
#include <vector>

#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

// The supplier codes of every grid row whose supplier code has a digit (the save's step that
// receives the new invoice's key; the key itself is not needed).
void GravaCodigosFornecedor(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota);

// The CFOP, ICMS, IPI and PIS/COFINS mappings a save learns, for the category in the category
// edit: Grava writes those of the grid row RxMemoryData stands on. One object serves every row
// of a save: its statements are prepared once, and a mapping the save has already written (same
// table, category and supplier code, same own code) is not written again by a later row. The mapping tables are written by nothing else during the save, so what
// they hold at its end is the same.
class AprendizadoImpostos {
 public:
  AprendizadoImpostos();
  ~AprendizadoImpostos();
  AprendizadoImpostos(const AprendizadoImpostos&) = delete;
  AprendizadoImpostos& operator=(const AprendizadoImpostos&) = delete;
  void Grava(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);

 private:
  struct Tabela;
  std::vector<std::unique_ptr<Tabela>> tabelas_;  // CFOP, ICMS, IPI, PIS/COFINS
};

// A code left-padded with zeros to three characters ("50" → "050"); longer codes unchanged.
std::string TresDigitos(const std::string& codigo);

}  // namespace korva::purchasing
