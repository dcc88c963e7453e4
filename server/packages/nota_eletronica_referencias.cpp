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

constexpr const char* kInsere =
    "INSERT INTO korva_nfe.nota_fiscal_referencia (id_nota_fiscal_referencia, id_nota_fiscal, origem_referencia, "
    "chave_acesso, codigo_uf, ano_mes, cnpj, modelo, serie, numero) "
    "SELECT NVL(MAX(id_nota_fiscal_referencia), 0) + 1, :id, :origem, :chave, :uf, :ano_mes, :cnpj, :modelo, :serie, "
    "       :numero "
    "  FROM korva_nfe.nota_fiscal_referencia";

}  // namespace

void PreencheReferenciasAvulsa(sql::Connection& connection, const Variant& notaSaida, const Variant& idNota) {
  connection.Execute(
      "DELETE FROM korva_nfe.nota_fiscal_referencia WHERE id_nota_fiscal = :id AND origem_referencia IN ('DS', 'CP')",
      {{"ID", idNota}});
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
      if (propria.size() == 44)
        escreve(origemDaChave(propria), propria, {});
      else
        escreve("DS", "", documentos.front());
    } else if (chave.size() == 44) {
      escreve(origemDaChave(chave), chave, {});
    }
  }
}

}  // namespace korva::server
