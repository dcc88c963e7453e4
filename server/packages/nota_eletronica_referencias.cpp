#include "server/packages/nota_eletronica_referencias.h"

#include <set>
#include <string>
#include <vector>

#include "server/fiscal/chave_acesso.h"
#include "server/packages/nota_eletronica_participantes.h"
#include "server/packages/package_values.h"

namespace korva::server {
namespace {

// The documents the note names, in the order the clerk gave them: the referenced note first.
constexpr const char* kReferenciados =
    "SELECT 0 ordem, 0 chave_ordem, ns.id_nota_fiscal_referencia id_nota, NULL chave_acesso "
    "  FROM korva_mat.nota_saida ns "
    " WHERE ns.sequencial_nota_saida = :nota AND ns.id_nota_fiscal_referencia IS NOT NULL "
    "UNION ALL "
    "SELECT 1, d.id_nota_saida_documentos, d.id_nota_fiscal_referenciada, d.chave_acesso "
    "  FROM korva_mat.nota_saida_documentos d "
    " WHERE d.sequencial_nota_saida = :nota "
    " ORDER BY 1, 2";

constexpr const char* kDocumento =
    "SELECT chave_acesso, NVL(codigo_modelo_documento, '55') modelo, emit_uf, TO_CHAR(data_emissao, 'YYMM') ano_mes, "
    "       emit_cnpj_cpf, serie, numero_documento "
    "  FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id";

// The coupon the note is issued against, as the clerk names it: the fiscal printer
// (korva_fin.pdv) and the coupon's number on it.
constexpr const char* kCupom =
    "SELECT ns.numero_cupom_fiscal, p.codigo_pdv "
    "  FROM korva_mat.nota_saida ns, korva_fin.pdv p "
    " WHERE ns.sequencial_nota_saida = :nota AND p.sequencial_pdv (+) = ns.sequencial_pdv "
    "   AND ns.sequencial_pdv IS NOT NULL AND ns.numero_cupom_fiscal IS NOT NULL";

constexpr const char* kInsereCupomFiscal =
    "INSERT INTO korva_nfe.nota_fiscal_referencia (id_nota_fiscal_referencia, id_nota_fiscal, origem_referencia, "
    "modelo, numero_ecf, numero_coo) "
    "SELECT NVL(MAX(id_nota_fiscal_referencia), 0) + 1, :id, 'EC', :modelo, :ecf, :coo "
    "  FROM korva_nfe.nota_fiscal_referencia";

// The models of a fiscal printer's coupons: machine register, point-of-sale terminal, fiscal printer.
bool ModeloDeCupomFiscal(const std::string& modelo) { return modelo == "2B" || modelo == "2C" || modelo == "2D"; }

// A fiscal printer's order number, which the coupon's reference states: the digits of its code.
Variant NumeroDoEquipamento(const Variant& codigo) {
  const std::string digitos = SoDigitos(TextoNota(codigo));
  return digitos.empty() || digitos.size() > 3 ? Variant::Null() : Variant(static_cast<int64_t>(std::stoi(digitos)));
}

constexpr const char* kInsere =
    "INSERT INTO korva_nfe.nota_fiscal_referencia (id_nota_fiscal_referencia, id_nota_fiscal, origem_referencia, "
    "chave_acesso, codigo_uf, ano_mes, cnpj, modelo, serie, numero) "
    "SELECT NVL(MAX(id_nota_fiscal_referencia), 0) + 1, :id, :origem, :chave, :uf, :ano_mes, :cnpj, :modelo, :serie, "
    "       :numero "
    "  FROM korva_nfe.nota_fiscal_referencia";

}  // namespace

void PreencheReferenciasAvulsa(sql::Connection& connection, const Variant& notaSaida, const Variant& idNota) {
  connection.Execute(
      "DELETE FROM korva_nfe.nota_fiscal_referencia WHERE id_nota_fiscal = :id AND origem_referencia IN ('DS', 'CP', 'EC')",
      {{"ID", idNota}});
  // A paper coupon of a fiscal printer goes by the printer and its number there (the coupon's
  // COO), in the model of the printer's document (a fiscal printer's when none is known).
  const std::vector<LinhaNota> cupons = LinhasNota(connection, kCupom, {{"NOTA", notaSaida}});
  auto escreveCupomFiscal = [&](const Variant& modelo, const Variant& coo) {
    connection.Execute(kInsereCupomFiscal, {{"ID", idNota},
                                            {"MODELO", modelo},
                                            {"ECF", cupons.empty() ? Variant::Null()
                                                                   : NumeroDoEquipamento(CampoNota(cupons.front(), "CODIGO_PDV"))},
                                            {"COO", coo}});
  };
  bool cupomReferido = false;
  std::set<std::string> escritos;
  auto escreve = [&](const std::string& origem, const std::string& chave, const LinhaNota& papel) {
    const std::string marca = chave.empty() ? "#" + TextoNota(CampoNota(papel, "NUMERO_DOCUMENTO")) + "/" +
                                                  TextoNota(CampoNota(papel, "SERIE")) + "/" + TextoNota(CampoNota(papel, "EMIT_CNPJ_CPF"))
                                            : chave;
    if (!escritos.insert(marca).second) return;  // a document named twice is referred to once
    const std::string uf = TextoNota(CampoNota(papel, "EMIT_UF"));
    connection.Execute(kInsere, {{"ID", idNota},
                                 {"ORIGEM", Variant(origem)},
                                 {"CHAVE", chave.empty() ? Variant::Null() : Variant(chave)},
                                 {"UF", chave.empty() && CodigoUF(uf) != 0 ? Variant(CodigoUF(uf)) : Variant::Null()},
                                 {"ANO_MES", chave.empty() ? CampoNota(papel, "ANO_MES") : Variant::Null()},
                                 {"CNPJ", chave.empty() ? Variant(SoDigitos(TextoNota(CampoNota(papel, "EMIT_CNPJ_CPF"))))
                                                        : Variant::Null()},
                                 {"MODELO", chave.empty() ? CampoNota(papel, "MODELO") : Variant::Null()},
                                 {"SERIE", chave.empty() ? CampoNota(papel, "SERIE") : Variant::Null()},
                                 {"NUMERO", chave.empty() ? CampoNota(papel, "NUMERO_DOCUMENTO") : Variant::Null()}});
  };
  // An NFC-e (model 65 in the key) is referred to as a coupon.
  auto origemDaChave = [](const std::string& chave) { return chave.substr(20, 2) == "65" ? "CP" : "DS"; };
  for (const LinhaNota& referencia : LinhasNota(connection, kReferenciados, {{"NOTA", notaSaida}})) {
    const std::string chave = SoDigitos(TextoNota(CampoNota(referencia, "CHAVE_ACESSO")));
    if (!CampoNota(referencia, "ID_NOTA").IsNullOrEmpty()) {
      const std::vector<LinhaNota> documentos = LinhasNota(connection, kDocumento, {{"ID", CampoNota(referencia, "ID_NOTA")}});
      if (documentos.empty()) continue;
      const std::string propria = SoDigitos(TextoNota(CampoNota(documentos.front(), "CHAVE_ACESSO")));
      const Variant modelo = CampoNota(documentos.front(), "MODELO");
      cupomReferido = cupomReferido || CampoNota(referencia, "ORDEM").AsInteger() == 0;
      if (propria.size() == 44) {
        escreve(origemDaChave(propria), propria, {});
      } else if (ModeloDeCupomFiscal(TextoNota(modelo))) {
        const Variant numero = cupons.empty() ? Variant::Null() : CampoNota(cupons.front(), "NUMERO_CUPOM_FISCAL");
        escreveCupomFiscal(modelo, numero.IsNullOrEmpty() ? CampoNota(documentos.front(), "NUMERO_DOCUMENTO") : numero);
      } else {
        escreve("DS", "", documentos.front());
      }
    } else if (chave.size() == 44) {
      escreve(origemDaChave(chave), chave, {});
    }
  }
  // A coupon named only by its printer and number: a paper one the system did not issue.
  if (!cupomReferido && !cupons.empty())
    escreveCupomFiscal(Variant::Null(), CampoNota(cupons.front(), "NUMERO_CUPOM_FISCAL"));
}

}  // namespace korva::server
