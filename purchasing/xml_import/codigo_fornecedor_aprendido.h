#pragma once
// The supplier's product codes the imports learned. A code is stored as its digits
// (korva.so_numero), so two codes of one supplier that share their digits ("QTR-01", "QDI-01")
// are stored alike, and one stored code may stand for several own materials. The import maps a
// line through a learning only when it names one material; when it names several, the line is
// left for the clerk to map, the clerk is told why, and the save does not learn over it.
#include <string>
#include <vector>

#include "platform/base/variant.h"

namespace korva::purchasing {

// Among the learnings MF of one supplier, the learning of the product code
// :CODIGO_MATERIAL_FORNECEDOR: the code as the document writes it (an earlier import may have
// stored it so), else its digits (as many as the column holds, kTamanhoCodigoAprendido) when no
// learning is the code as written. Only the supplier's
// learnings of those two codes are read (through the index of the supplier's codes), so a lookup
// costs the same however many codes the supplier has taught.
#define KORVA_APRENDIZADO_DO_CODIGO                                                                      \
  "\n   AND (MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR"                                   \
  "\n        OR MF.CODIGO_MATERIAL_FORNECEDOR = SUBSTR(KORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR), 1, 60))" \
  "\n   AND (MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR"                     \
  "\n        OR NOT EXISTS (SELECT 1 FROM KORVA_MAT.MATERIAL_FORNECEDOR E"                    \
  "\n                        WHERE E.CODIGO_FORNECEDOR = MF.CODIGO_FORNECEDOR"                \
  "\n                          AND E.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR))"

// The own material (its name, supplier and fiscal classification) learned for a supplier's product
// code (:CODIGO_MATERIAL_FORNECEDOR) of the supplier whose CNPJ is :CGC, its learning found as
// KORVA_APRENDIZADO_DO_CODIGO finds it; nothing when that learning stands for more than one
// material.
inline constexpr const char* kSqlMaterialFornecedorAprendido =
    R"(SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, MF.CODIGO_FORNECEDOR, M.ID_CLASSIFICACAO_FISCAL
  FROM KORVA_MAT.MATERIAL_FORNECEDOR MF, KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = (SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC))"
    KORVA_APRENDIZADO_DO_CODIGO R"(
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.MATERIAL_FORNECEDOR O
                    WHERE O.CODIGO_FORNECEDOR = MF.CODIGO_FORNECEDOR
                      AND O.CODIGO_MATERIAL_FORNECEDOR = MF.CODIGO_MATERIAL_FORNECEDOR
                      AND O.CODIGO_MATERIAL <> MF.CODIGO_MATERIAL))";

// The characters korva_mat.material_fornecedor.codigo_material_fornecedor holds: a supplier's code
// of more digits is learned by its first ones, and found again by them.
inline constexpr size_t kTamanhoCodigoAprendido = 60;

// The learned form of a supplier's code (its digits, cut to kTamanhoCodigoAprendido).
std::string CodigoAprendido(const std::string& codigo);

// Tells the clerk, once the import is committed, the codes learned cut to what the column holds;
// forgets them.
void AvisaCodigosCortados(std::vector<std::string>& codigos);

// An own material a learned code stands for.
struct MaterialAprendido {
  std::string codigo;
  std::string nome;
};

// The own materials the learning of `codigo` stands for (as kSqlMaterialFornecedorAprendido finds
// the learning), of the supplier `fornecedor`, or when it is Null of the supplier whose CNPJ is
// `cnpj`; in the order of their codes.
std::vector<MaterialAprendido> MateriaisAprendidos(const Variant& fornecedor, const std::string& cnpj,
                                                   const std::string& codigo);

// Whether the learning of `codigo` stands for more than one material of the supplier (the save
// does not learn over it).
bool AprendizadoAmbiguo(const Variant& fornecedor, const std::string& cnpj, const std::string& codigo);

// The lines of one lookup whose code was left for the clerk because its learning stands for more
// than one material, and the warning that tells the clerk.
class CodigosAmbiguos {
 public:
  // After the lookup found no material for the line's `codigo` (of the supplier whose CNPJ is
  // `cnpj`): notes the line when its learning stands for several materials.
  void Confere(const std::string& cnpj, const std::string& codigo);
  // The warning naming each noted code, its digits and the materials they stand for ("" when none).
  std::string Aviso() const;
  // Shows the warning, when there is one, and forgets the lines.
  void Avisa();

 private:
  struct Linha {
    std::string codigo;
    std::vector<MaterialAprendido> materiais;
  };
  std::vector<Linha> linhas_;
};

}  // namespace korva::purchasing
