// Stand-ins of the fixed assets an inbound item brings in (korva_mat.pkg_item_entrada).
//
// gera_item_entrada_bem(p_sequencial_item_entrada, p_quantidade_new): the item's assets as its
//   stored row describes them. When the item is stored with an initial asset code and its invoice's
//   entry category controls assets by acquisition or transfer ('A', 'T'), the item's earlier
//   assets and units are replaced by p_quantidade_new assets of korva_fis.bem coded from the
//   initial code upward, of the invoice's company, each with its unit row in
//   korva_mat.item_entrada_bem; otherwise nothing changes.
// excluir_bem(p_sequencial_item_entrada): removes the item's units and assets.
// incluir_bem(27 parameters, in the item form's order): creates :QUANTIDADE assets of the given
//   data coded from :CODIGO_BEM_INICIAL, of the invoice's company, with their unit rows.
// A new item written with an initial asset code runs gera_item_entrada_bem for its stock
// quantity (the triggers installed by InstallItemEntradaBem), so its assets come into being with
// it; so does an item saved again with another initial code, another stock quantity, or still
// without units.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

// One asset's data, in the order incluir_bem receives it after its first three parameters.
constexpr const char* kCamposBem[] = {
    "DESCRICAO",        "COMPLEMENTO",    "ID_CATEGORIA",     "ID_MARCA_BEM",
    "ID_MODELO_BEM",    "VALOR_AQUISICAO", "VALOR_BASE_DEPRECIACAO", "VIDA_UTIL",
    "TAXA_DEPRECIACAO", "VALOR_DEPRECIACAO_ACUMULADA", "CODIGO_OBJETO_CUSTO", "ID_LOCAL",
    "RESPONSAVEL",      "ID_BEM_INFORMADO", "OBSERVACAO_LOCAL", "CODIGO_BEM_INICIAL",
    "VALOR_BASE_CIAP",  "CREDITA_PIS",    "ALIQUOTA_PIS",     "CREDITA_COFINS",
    "ALIQUOTA_COFINS",  "ID_AGREGADO",    "NUMERO_PARCELA_CIAP", "VALOR_ORIGINAL_CIAP"};
constexpr size_t kQuantidadeCampos = std::size(kCamposBem);

using Dados = std::vector<Variant>;  // in the order of kCamposBem

size_t Campo(const char* nome) {
  for (size_t i = 0; i < kQuantidadeCampos; ++i)
    if (std::string(kCamposBem[i]) == nome) return i;
  throw Exception(std::string("campo de bem desconhecido: ") + nome);
}

void ExcluiBens(sql::Connection& c, const Variant& item) {
  c.Execute("DELETE FROM korva_mat.item_entrada_bem WHERE sequencial_item_entrada = :item", {{"ITEM", item}});
  c.Execute("DELETE FROM korva_fis.bem WHERE sequencial_item_entrada = :item", {{"ITEM", item}});
}

// `quantidade` assets of the invoice's company coded from the initial code, each with its unit.
void CriaBens(sql::Connection& c, const Variant& nota, const Variant& item, double quantidade, const Dados& dados) {
  const Variant empresa = FirstValue(
      c, "SELECT codigo_empresa FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = :nota", {{"NOTA", nota}});
  const auto codigoInicial = static_cast<long long>(Number(dados[Campo("CODIGO_BEM_INICIAL")]));
  for (long long unidade = 0; unidade < static_cast<long long>(quantidade); ++unidade) {
    const Variant idBem = FirstValue(c, "SELECT NVL(MAX(id_bem), 0) + 1 FROM korva_fis.bem");
    c.Execute(
        "INSERT INTO korva_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada, descricao, "
        "complemento, id_categoria, id_marca_bem, id_modelo_bem, valor_aquisicao, valor_base_depreciacao, "
        "vida_util, taxa_depreciacao, valor_depreciacao_acumulada, codigo_objeto_custo, id_local, responsavel, "
        "observacao_local, valor_base_ciap, credita_pis, aliquota_pis, credita_cofins, aliquota_cofins, "
        "numero_parcela_ciap, valor_original_ciap) VALUES (:id, :codigo, :empresa, :item, :descricao, :complemento, "
        ":categoria, :marca, :modelo, :aquisicao, :base, :vida, :taxa, :acumulada, :objeto, :local, :responsavel, "
        ":observacao, :ciap, :credita_pis, :aliquota_pis, :credita_cofins, :aliquota_cofins, :parcelas, :original)",
        {{"ID", idBem},
         {"CODIGO", Variant(std::to_string(codigoInicial + unidade))},
         {"EMPRESA", empresa},
         {"ITEM", item},
         {"DESCRICAO", dados[Campo("DESCRICAO")]},
         {"COMPLEMENTO", dados[Campo("COMPLEMENTO")]},
         {"CATEGORIA", dados[Campo("ID_CATEGORIA")]},
         {"MARCA", dados[Campo("ID_MARCA_BEM")]},
         {"MODELO", dados[Campo("ID_MODELO_BEM")]},
         {"AQUISICAO", dados[Campo("VALOR_AQUISICAO")]},
         {"BASE", dados[Campo("VALOR_BASE_DEPRECIACAO")]},
         {"VIDA", dados[Campo("VIDA_UTIL")]},
         {"TAXA", dados[Campo("TAXA_DEPRECIACAO")]},
         {"ACUMULADA", dados[Campo("VALOR_DEPRECIACAO_ACUMULADA")]},
         {"OBJETO", dados[Campo("CODIGO_OBJETO_CUSTO")]},
         {"LOCAL", dados[Campo("ID_LOCAL")]},
         {"RESPONSAVEL", dados[Campo("RESPONSAVEL")]},
         {"OBSERVACAO", dados[Campo("OBSERVACAO_LOCAL")]},
         {"CIAP", dados[Campo("VALOR_BASE_CIAP")]},
         {"CREDITA_PIS", dados[Campo("CREDITA_PIS")]},
         {"ALIQUOTA_PIS", dados[Campo("ALIQUOTA_PIS")]},
         {"CREDITA_COFINS", dados[Campo("CREDITA_COFINS")]},
         {"ALIQUOTA_COFINS", dados[Campo("ALIQUOTA_COFINS")]},
         {"PARCELAS", dados[Campo("NUMERO_PARCELA_CIAP")]},
         {"ORIGINAL", dados[Campo("VALOR_ORIGINAL_CIAP")]}});
    const Variant idUnidade = FirstValue(c, "SELECT NVL(MAX(id_item_entrada_bem), 0) + 1 FROM korva_mat.item_entrada_bem");
    c.Execute("INSERT INTO korva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, id_bem) "
              "VALUES (:id, :item, :bem)",
              {{"ID", idUnidade}, {"ITEM", item}, {"BEM", idBem}});
  }
}

void GeraItemEntradaBem(sql::Connection& c, const Variant& item, const Variant& quantidade) {
  auto linha = c.Prepare(
      "SELECT i.sequencial_nota_entrada, i.descricao_bem, i.complemento_bem, i.id_categoria_bem, i.id_marca_bem, "
      "i.id_modelo_bem, i.valor_unitario_item, i.valor_base_depreciacao_bem, i.vida_util_bem, i.taxa_depreciacao_bem, "
      "i.valor_depreciacao_acumulada, i.codigo_objeto_custo_bem, i.id_local_bem, i.responsavel_bem, i.id_bem, "
      "i.observacao_local_bem, i.codigo_bem_inicial, i.valor_base_ciap_bem, i.credita_pis, i.aliquota_pis, "
      "i.credita_cofins, i.aliquota_cofins, i.id_agregado, i.numero_parcela_ciap_bem, i.valor_original_ciap_bem "
      "FROM korva_mat.item_entrada i, korva_mat.nota_entrada n, korva_mat.categoria_nota_entrada c "
      "WHERE i.sequencial_item_entrada = :item AND n.sequencial_nota_entrada = i.sequencial_nota_entrada "
      "AND c.sequencial_categoria_entrada = n.sequencial_categoria_entrada AND NVL(c.controle_patrimonial, 0) = 1 "
      "AND SUBSTR(c.operacao_controle_patrimonial, 1, 1) IN ('A', 'T') AND i.codigo_bem_inicial IS NOT NULL");
  linha->Bind("ITEM", item);
  if (!linha->Step()) return;
  const Variant nota = linha->Value(0);
  Dados dados;
  for (size_t i = 0; i < kQuantidadeCampos; ++i) dados.push_back(linha->Value(static_cast<int>(i) + 1));
  ExcluiBens(c, item);
  CriaBens(c, nota, item, Number(quantidade), dados);
}

void GeraItemEntradaBemProcedimento(sql::Connection& c, std::vector<Variant>& a) {
  GeraItemEntradaBem(c, Arg(a, 0), Arg(a, 1));
}

// The trigger's way in: the same generation called from SQL.
Variant GeraItemEntradaBemGatilho(sql::Connection& c, const std::vector<Variant>& a) {
  GeraItemEntradaBem(c, Arg(a, 0), Arg(a, 1));
  return Variant(0);
}

void ExcluirBem(sql::Connection& c, std::vector<Variant>& a) { ExcluiBens(c, Arg(a, 0)); }

void IncluirBem(sql::Connection& c, std::vector<Variant>& a) {
  Dados dados;
  for (size_t i = 0; i < kQuantidadeCampos; ++i) dados.push_back(Arg(a, i + 3));
  CriaBens(c, Arg(a, 0), Arg(a, 2), Number(Arg(a, 1)), dados);
}

}  // namespace

void RegisterPkgItemEntradaBem() {
  auto& registry = sql::ServerObjects::Instance();
  using D = sql::ParamDirection;
  registry.RegisterProcedure({"KORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM",
                              {{"P_SEQUENCIAL_ITEM_ENTRADA", D::In}, {"P_QUANTIDADE_NEW", D::In}},
                              GeraItemEntradaBemProcedimento});
  registry.RegisterProcedure(
      {"KORVA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM", {{"P_SEQUENCIAL_ITEM_ENTRADA", D::In}}, ExcluirBem});
  std::vector<sql::ProcedureParam> incluir = {{"P_SEQUENCIAL_NOTA_ENTRADA", D::In}, {"P_QUANTIDADE", D::In},
                                              {"P_SEQUENCIAL_ITEM_ENTRADA", D::In}};
  for (const char* campo : kCamposBem) incluir.push_back({std::string("P_") + campo, D::In});
  registry.RegisterProcedure({"KORVA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM", incluir, IncluirBem});
  registry.RegisterFunction({"KORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM_GATILHO", sql::ColumnKind::Integer,
                             GeraItemEntradaBemGatilho, /*sameWithinStatement=*/false, /*writes=*/true});
  // The triggers of InstallItemEntradaBem in Oracle SQL, for an engine that runs the layer's own.
  const std::string gera =
      "SELECT korva_mat.pkg_item_entrada.gera_item_entrada_bem_gatilho(:NEW_SEQUENCIAL_ITEM_ENTRADA, :NEW_QUANTIDADE_UND) "
      "FROM dual";
  registry.RegisterTrigger({"KORVA_MAT.TG_ITEM_ENTRADA_BEM", "KORVA_MAT.ITEM_ENTRADA", false, "INSERT", {},
                            ":NEW_CODIGO_BEM_INICIAL IS NOT NULL", {gera}});
  registry.RegisterTrigger({"KORVA_MAT.TG_ITEM_ENTRADA_BEM_ALTERACAO", "KORVA_MAT.ITEM_ENTRADA", false, "UPDATE", {},
                            ":NEW_CODIGO_BEM_INICIAL IS NOT NULL AND (:OLD_CODIGO_BEM_INICIAL IS NULL OR "
                            ":NEW_CODIGO_BEM_INICIAL <> :OLD_CODIGO_BEM_INICIAL OR :NEW_QUANTIDADE_UND <> :OLD_QUANTIDADE_UND "
                            "OR NOT EXISTS (SELECT 1 FROM korva_mat.item_entrada_bem u WHERE u.sequencial_item_entrada = "
                            ":NEW_SEQUENCIAL_ITEM_ENTRADA))",
                            {gera}});
}

void InstallItemEntradaBem(sql::Connection& connection) {
  const std::string ddl =
      "CREATE TRIGGER IF NOT EXISTS \"korva_mat.tg_item_entrada_bem\" AFTER INSERT ON \"korva_mat.item_entrada\" "
      "WHEN NEW.codigo_bem_inicial IS NOT NULL BEGIN "
      "SELECT ORA_CALL('KORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM_GATILHO', NEW.sequencial_item_entrada, "
      "NEW.quantidade_und); END;"
      "CREATE TRIGGER IF NOT EXISTS \"korva_mat.tg_item_entrada_bem_alteracao\" AFTER UPDATE ON \"korva_mat.item_entrada\" "
      "WHEN NEW.codigo_bem_inicial IS NOT NULL AND (OLD.codigo_bem_inicial IS NULL "
      "OR NEW.codigo_bem_inicial <> OLD.codigo_bem_inicial OR NEW.quantidade_und <> OLD.quantidade_und "
      "OR NOT EXISTS (SELECT 1 FROM \"korva_mat.item_entrada_bem\" u "
      "WHERE u.sequencial_item_entrada = NEW.sequencial_item_entrada)) BEGIN "
      "SELECT ORA_CALL('KORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM_GATILHO', NEW.sequencial_item_entrada, "
      "NEW.quantidade_und); END;";
  InstallNative(connection, ddl, "the inbound item assets");
}

}  // namespace korva::server
