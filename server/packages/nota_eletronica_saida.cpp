#include "server/packages/nota_eletronica_saida.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/packages/nota_eletronica_participantes.h"
#include "server/packages/package_values.h"
#include "server/packages/titulo_receber_padrao.h"

namespace korva::server {

namespace {

using Linha = LinhaNota;

constexpr const char* kCabecalho =
    "SELECT ns.id_nota_fiscal, ns.codigo_empresa, p.sequencial_pedido, p.sequencial_categoria_pedido, "
    "       p.codigo_natureza_operacao cfop, p.id_especie_cobranca, p.sequencial_condicao_pagamento, "
    "       cat.descricao categoria, cat.serie, cat.especie, cat.id_modelo_documento_efd, "
    "       c.codigo_cliente, c.uf dest_uf, "
    "       r.codigo_modalidade_frete, r.placa_veiculo, r.uf_placa, r.sequencial_transportadora "
    "  FROM korva_mat.nota_saida ns, korva_ven.pedido p, korva_ven.categoria_pedido cat, korva_fin.cliente c, "
    "       korva_ven.romaneio r "
    " WHERE ns.sequencial_nota_saida = :nota "
    "   AND p.sequencial_pedido = ns.sequencial_pedido "
    "   AND cat.sequencial_categoria_pedido(+) = p.sequencial_categoria_pedido "
    "   AND c.codigo_cliente(+) = ns.codigo_cliente "
    "   AND r.sequencial_romaneio(+) = ns.sequencial_romaneio";

constexpr const char* kItens =
    "SELECT i.sequencial_item_pedido, i.sequencial_produto, pr.codigo_produto, "
    "       NVL(pr.descricao_faturamento, pr.descricao) descricao, cf.codigo_ncm ncm, "
    "       NVL(pr.codigo_unidade_medida, 'UN') unidade, NVL(cf.unidade_tributavel, NVL(pr.codigo_unidade_medida, 'UN')) "
    "       unidade_tributavel, i.quantidade_faturar quantidade, i.valor_unitario, pr.id_grupo_icms, "
    "       pr.codigo_material "
    "  FROM korva_ven.item_pedido i, korva_ven.produto pr, korva_fis.classificacao_fiscal cf "
    " WHERE i.sequencial_pedido = :pedido "
    "   AND i.quantidade_faturar > 0 "
    "   AND pr.sequencial_produto = i.sequencial_produto "
    "   AND cf.id_classificacao_fiscal(+) = pr.id_classificacao_fiscal "
    " ORDER BY i.sequencial_item_pedido";

// The pieces a butcher distribution's head gives its customer, read as an order's items to invoice.
constexpr const char* kItensDistribuicao =
    "SELECT NULL sequencial_item_pedido, i.sequencial_produto, pr.codigo_produto, "
    "       NVL(pr.descricao_faturamento, pr.descricao) descricao, cf.codigo_ncm ncm, "
    "       NVL(pr.codigo_unidade_medida, 'UN') unidade, NVL(cf.unidade_tributavel, NVL(pr.codigo_unidade_medida, 'UN')) "
    "       unidade_tributavel, i.quantidade quantidade, i.valor_unitario, pr.id_grupo_icms, "
    "       pr.codigo_material "
    "  FROM korva_ven.distribuicao_marchant_item i, korva_ven.produto pr, korva_fis.classificacao_fiscal cf "
    " WHERE i.id_distribuicao_marchant = :distribuicao "
    "   AND i.quantidade > 0 "
    "   AND pr.sequencial_produto = i.sequencial_produto "
    "   AND cf.id_classificacao_fiscal(+) = pr.id_classificacao_fiscal "
    " ORDER BY i.id_distribuicao_marchant_item";

// How a distribution's head is paid: its own payment condition and collection species, else the
// order's.
constexpr const char* kPagamentoDistribuicao =
    "SELECT sequencial_condicao_pagamento, id_especie_cobranca FROM korva_ven.distribuicao_marchant "
    " WHERE id_distribuicao_marchant = :distribuicao";

// The ICMS rule of a product group for the customer's region and the order's category.
struct RegraIcms {
  std::string cst = "041";  // no rule: not taxed
  double aliquota = 0;
};

// The ICMS rules of the note's product groups: one note's region and category, read once per group
// (nothing the note writes changes them).
class RegrasIcms {
 public:
  RegrasIcms(sql::Connection& connection, Variant regiao, Variant categoria)
      : consulta_(connection.Prepare(
            "SELECT codigo_situacao_tributaria, aliquota FROM korva_ven.item_grupo_icms "
            "WHERE id_grupo_icms = :grupo AND destino = :regiao AND sequencial_categoria_pedido = :categoria")),
        regiao_(std::move(regiao)),
        categoria_(std::move(categoria)) {}

  const RegraIcms& DoGrupo(const Variant& grupo) {
    const std::string chave = grupo.IsNull() ? std::string() : "=" + grupo.AsString();
    auto found = regras_.find(chave);
    if (found != regras_.end()) return found->second;
    return regras_.emplace(chave, Le(grupo)).first->second;
  }

 private:
  RegraIcms Le(const Variant& grupo) {
    const std::vector<Linha> regras =
        LinhasNota(*consulta_, {{"GRUPO", grupo}, {"REGIAO", regiao_}, {"CATEGORIA", categoria_}});
    RegraIcms regra;
    if (regras.empty()) return regra;
    std::string cst = regras.front().at("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    if (cst.size() == 2) cst = "0" + cst;  // national origin
    if (!cst.empty()) regra.cst = cst;
    regra.aliquota = Number(regras.front().at("ALIQUOTA"));
    return regra;
  }

  std::unique_ptr<sql::Statement> consulta_;
  Variant regiao_, categoria_;
  std::map<std::string, RegraIcms> regras_;
};

// Runs a statement prepared once for many runs with `params` bound by name.
void Executa(sql::Statement& statement, const std::vector<std::pair<std::string, Variant>>& params) {
  for (const auto& [name, value] : params) statement.Bind(name, value);
  statement.Execute();
}

constexpr const char* kInsereItemNota =
    "INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, "
    "cfop, unidade_medida, quantidade, valor_unitario, valor_total, unidade_tributavel, quantidade_tributavel, "
    "valor_unitario_tributavel, compoe_total, origem_mercadoria, cst_icms, modalidade_icms, base_icms, "
    "aliquota_icms, valor_icms, cst_pis, base_pis, aliquota_pis, valor_pis, cst_cofins, base_cofins, "
    "aliquota_cofins, valor_cofins, codigo_material) "
    "VALUES (:id, :nota, :numero, :codigo, :descricao, :ncm, :cfop, :unidade, :quantidade, :unitario, :total, "
    ":unidade_trib, :quantidade, :unitario, 1, :origem, :cst, 3, :base, :aliquota, :icms, '06', 0, 0, 0, '06', 0, 0, 0, "
    ":material)";

constexpr const char* kLotesExportados =
    "SELECT SUBSTR(e.numero_re, 1, 12) numero_re, nf.chave_acesso, "
    "e.quantidade_exportada FROM korva_ven.item_pedido_exportacao e, "
    "korva_mat.nota_saida ns, korva_nfe.nota_fiscal nf "
    "WHERE e.sequencial_item_pedido = :item "
    "AND ns.sequencial_nota_saida = e.sequencial_nota_saida "
    "AND nf.id_nota_fiscal = ns.id_nota_fiscal "
    "ORDER BY e.id_item_pedido_exportacao";

constexpr const char* kInsereExportacao =
    "INSERT INTO korva_nfe.item_nota_exportacao (id_item_nota_exportacao, id_item_nota, indireta, "
    "numero_registro, chave_nfe, quantidade) "
    "SELECT NVL(MAX(id_item_nota_exportacao), 0) + 1, :item_nota, 1, :re, :chave, :quantidade "
    "FROM korva_nfe.item_nota_exportacao";

constexpr const char* kInsereItemSaida =
    "INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
    "sequencial_item_pedido, quantidade, peso, valor_unitario, total_item, codigo_natureza_operacao, "
    "codigo_situacao_tributaria, ncm, aliquota_icms, valor_icms, codigo_unidade_medida, modalidade_icms, "
    "base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins) "
    "VALUES (korva_ven.sq_item_saida_produto.NEXTVAL, :nota, :produto, :item, :quantidade, :quantidade, :unitario, "
    ":total, :cfop, :cst, :ncm, :aliquota, :icms, :unidade, '3', :base, :aliquota, :icms, '006', '006')";

bool Tributada(const std::string& cst) { return cst.size() == 3 && (cst.substr(1) == "00" || cst.substr(1) == "20"); }

}  // namespace

void PreencheNotaEletronica(sql::Connection& connection, const Variant& notaSaida, const Variant& distribuicao) {
  std::vector<Linha> cabecalhos = LinhasNota(connection, kCabecalho, {{"NOTA", notaSaida}});
  if (cabecalhos.empty()) return;  // a note without its order has nothing to fill from
  Linha& c = cabecalhos.front();
  const bool daDistribuicao = !distribuicao.IsNullOrEmpty();
  if (daDistribuicao)
    for (const Linha& cabeca : LinhasNota(connection, kPagamentoDistribuicao, {{"DISTRIBUICAO", distribuicao}}))
      for (const char* campo : {"SEQUENCIAL_CONDICAO_PAGAMENTO", "ID_ESPECIE_COBRANCA"})
        if (!cabeca.at(campo).IsNullOrEmpty()) c[campo] = cabeca.at(campo);
  const Variant idNota = c.at("ID_NOTA_FISCAL");
  const Variant cfop = c.at("CFOP").IsNullOrEmpty() ? Variant(5102) : c.at("CFOP");
  const Variant natureza = FirstValue(
      connection, "SELECT nome FROM korva_mat.natureza_operacao WHERE codigo_natureza_operacao = :cfop", {{"CFOP", cfop}});
  const Variant modelo = FirstValue(
      connection, "SELECT codigo FROM korva_fis.modelo_documento_efd WHERE id_modelo_documento_efd = :modelo",
      {{"MODELO", c.at("ID_MODELO_DOCUMENTO_EFD")}});
  const Variant regiao =
      FirstValue(connection, "SELECT codigo_regiao_uf FROM korva_mat.estado WHERE uf = :uf", {{"UF", c.at("DEST_UF")}});
  const std::vector<Linha> transportadoras =
      LinhasNota(connection,
                 "SELECT cgc, SUBSTR(razao_social, 1, 60) razao_social, inscricao_estadual, SUBSTR(endereco, 1, 60) "
                 "endereco, SUBSTR(cidade, 1, 60) cidade, uf, rntrc FROM korva_ven.transportadora "
                 "WHERE sequencial_transportadora = :transportadora",
                 {{"TRANSPORTADORA", c.at("SEQUENCIAL_TRANSPORTADORA")}});
  const Linha transportadora = transportadoras.empty() ? Linha{} : transportadoras.front();
  auto campoTransportadora = [&](const char* nome) {
    auto found = transportadora.find(nome);
    return found == transportadora.end() ? Variant::Null() : found->second;
  };

  // The items, their taxes and the note's totals.
  double produtos = 0, baseIcms = 0, icms = 0, quantidade = 0, aliquota = 0;
  int numero = 0;
  const Variant primeiroItem =
      FirstValue(connection, "SELECT NVL(MAX(id_item_nota), 0) FROM korva_nfe.item_nota", {});
  // The item statements are prepared once for the note's items.
  RegrasIcms regras(connection, regiao, c.at("SEQUENCIAL_CATEGORIA_PEDIDO"));
  auto insereItemNota = connection.Prepare(kInsereItemNota);
  auto lotesExportados = connection.Prepare(kLotesExportados);
  std::unique_ptr<sql::Statement> insereExportacao;
  auto insereItemSaida = connection.Prepare(kInsereItemSaida);
  const std::vector<Linha> itens =
      daDistribuicao ? LinhasNota(connection, kItensDistribuicao, {{"DISTRIBUICAO", distribuicao}})
                     : LinhasNota(connection, kItens, {{"PEDIDO", c.at("SEQUENCIAL_PEDIDO")}});
  for (const Linha& item : itens) {
    const RegraIcms regra = regras.DoGrupo(item.at("ID_GRUPO_ICMS"));
    const double qtd = Number(item.at("QUANTIDADE"));
    const double total = Round2(qtd * Number(item.at("VALOR_UNITARIO")));
    const double base = Tributada(regra.cst) ? total : 0;
    const double valorIcms = Round2(base * regra.aliquota / 100);
    ++numero;
    Executa(*insereItemNota, {{"ID", Variant(Number(primeiroItem) + numero)},
                              {"NOTA", idNota},
                              {"NUMERO", Variant(numero)},
                              {"CODIGO", item.at("CODIGO_PRODUTO")},
                              {"DESCRICAO", item.at("DESCRICAO")},
                              {"NCM", item.at("NCM")},
                              {"CFOP", cfop},
                              {"UNIDADE", item.at("UNIDADE")},
                              {"QUANTIDADE", Variant(qtd)},
                              {"UNITARIO", item.at("VALOR_UNITARIO")},
                              {"TOTAL", Variant(total)},
                              {"UNIDADE_TRIB", item.at("UNIDADE_TRIBUTAVEL")},
                              {"ORIGEM", Variant(regra.cst.substr(0, 1))},
                              {"CST", Variant(regra.cst)},
                              {"BASE", Variant(base)},
                              {"ALIQUOTA", Variant(regra.aliquota)},
                              {"ICMS", Variant(valorIcms)},
                              {"MATERIAL", item.at("CODIGO_MATERIAL")}});
    // The lot notes the order item exports from (its lot-forming links): the item's export details,
    // each with its registration, the lot note's access key and the quantity exported.
    for (const Linha& lote : LinhasNota(*lotesExportados, {{"ITEM", item.at("SEQUENCIAL_ITEM_PEDIDO")}})) {
      if (!insereExportacao) insereExportacao = connection.Prepare(kInsereExportacao);
      Executa(*insereExportacao, {{"ITEM_NOTA", Variant(Number(primeiroItem) + numero)},
                                  {"RE", lote.at("NUMERO_RE")},
                                  {"CHAVE", lote.at("CHAVE_ACESSO")},
                                  {"QUANTIDADE", lote.at("QUANTIDADE_EXPORTADA")}});
    }
    // The outbound note's own item, which the invoiced-notes screen and the print layouts read;
    // its weight is the invoiced quantity, which the item's total is valued by.
    Executa(*insereItemSaida, {{"NOTA", notaSaida},
                               {"PRODUTO", item.at("SEQUENCIAL_PRODUTO")},
                               {"ITEM", item.at("SEQUENCIAL_ITEM_PEDIDO")},
                               {"QUANTIDADE", Variant(qtd)},
                               {"UNITARIO", item.at("VALOR_UNITARIO")},
                               {"TOTAL", Variant(total)},
                               {"CFOP", cfop},
                               {"CST", Variant(regra.cst)},
                               {"NCM", item.at("NCM")},
                               {"ALIQUOTA", Variant(regra.aliquota)},
                               {"ICMS", Variant(valorIcms)},
                               {"BASE", Variant(base)},
                               {"UNIDADE", item.at("UNIDADE")}});
    produtos += total;
    baseIcms += base;
    icms += valorIcms;
    quantidade += qtd;
    if (aliquota == 0) aliquota = regra.aliquota;
  }
  produtos = Round2(produtos);

  connection.Execute(
      "UPDATE korva_nfe.nota_fiscal SET visualizar = 1, categoria = :categoria, codigo_modelo_documento = :modelo, "
      "id_modelo_documento_efd = :id_modelo, especie = :especie, serie = :serie, forma_emissao = 1, "
      "natureza_operacao = :natureza, finalidade = 1, indicador_pagamento = 1, "
      "valor_base_icms = :base_icms, valor_icms = :icms, valor_produtos = :produtos, valor_total = :produtos, "
      "valor_frete = 0, valor_seguro = 0, valor_desconto = 0, valor_ipi = 0, valor_pis = 0, valor_cofins = 0, "
      "valor_outras_despesas = 0, modalidade_frete = :modalidade, transp_cnpj_cpf = :transp_cgc, "
      "transp_razao_social = :transp_razao, transp_ie = :transp_ie, transp_endereco = :transp_endereco, "
      "transp_municipio = :transp_cidade, transp_uf = :transp_uf, placa_veiculo = :placa, uf_veiculo = :uf_placa, "
      "rntc_veiculo = :rntrc, peso_liquido = :peso, peso_bruto = :peso "
      "WHERE id_nota_fiscal = :id",
      {{"CATEGORIA", c.at("SEQUENCIAL_CATEGORIA_PEDIDO")},
       {"MODELO", modelo.IsNullOrEmpty() ? Variant("55") : modelo},
       {"ID_MODELO", c.at("ID_MODELO_DOCUMENTO_EFD")},
       {"ESPECIE", c.at("ESPECIE")},
       {"SERIE", c.at("SERIE").IsNullOrEmpty() ? Variant(1) : c.at("SERIE")},
       {"NATUREZA", natureza.IsNullOrEmpty() ? c.at("CATEGORIA") : natureza},
       {"BASE_ICMS", Variant(Round2(baseIcms))},
       {"ICMS", Variant(Round2(icms))},
       {"PRODUTOS", Variant(produtos)},
       {"MODALIDADE", c.at("CODIGO_MODALIDADE_FRETE").IsNullOrEmpty() ? Variant(9) : c.at("CODIGO_MODALIDADE_FRETE")},
       {"TRANSP_CGC", campoTransportadora("CGC")},
       {"TRANSP_RAZAO", campoTransportadora("RAZAO_SOCIAL")},
       {"TRANSP_IE", campoTransportadora("INSCRICAO_ESTADUAL")},
       {"TRANSP_ENDERECO", campoTransportadora("ENDERECO")},
       {"TRANSP_CIDADE", campoTransportadora("CIDADE")},
       {"TRANSP_UF", campoTransportadora("UF")},
       {"PLACA", c.at("PLACA_VEICULO")},
       {"UF_PLACA", c.at("UF_PLACA")},
       {"RNTRC", campoTransportadora("RNTRC")},
       {"PESO", Variant(quantidade)},
       {"ID", idNota}});
  PreencheParticipantes(connection, idNota, c.at("CODIGO_EMPRESA"), c.at("CODIGO_CLIENTE"), Variant::Null());

  connection.Execute(
      "UPDATE korva_mat.nota_saida SET codigo_cliente = :cliente, sequencial_categoria_pedido = :categoria, "
      "serie = :serie, especie = :especie, data_emissao = TRUNC(NVL(data_saida, SYSDATE)), "
      "codigo_indice = :indice, "
      "total_produtos = :produtos, valor_total = :produtos, "
      "sequencial_transportadora = :transportadora, placa_veiculo = :placa, uf_placa = :uf_placa, uf = :uf, "
      "id_especie_cobranca = :especie_cobranca, sequencial_condicao_pagamento = :condicao, peso_bruto = :peso, "
      "peso_liquido = :peso WHERE sequencial_nota_saida = :nota",
      {{"CLIENTE", c.at("CODIGO_CLIENTE")},
       {"CATEGORIA", c.at("SEQUENCIAL_CATEGORIA_PEDIDO")},
       {"SERIE", c.at("SERIE")},
       {"ESPECIE", c.at("ESPECIE")},
       {"PRODUTOS", Variant(produtos)},
       {"TRANSPORTADORA", c.at("SEQUENCIAL_TRANSPORTADORA")},
       {"PLACA", c.at("PLACA_VEICULO")},
       {"UF_PLACA", c.at("UF_PLACA")},
       {"UF", c.at("DEST_UF")},
       {"ESPECIE_COBRANCA", c.at("ID_ESPECIE_COBRANCA")},
       {"CONDICAO", c.at("SEQUENCIAL_CONDICAO_PAGAMENTO")},
       {"PESO", Variant(quantidade)},
       {"INDICE", IndiceDaEmpresa(connection, c.at("CODIGO_EMPRESA"))},
       {"NOTA", notaSaida}});

  connection.Execute(
      "INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
      "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado) "
      "VALUES (korva_fis.sq_tributacao_saida.NEXTVAL, :nota, :cfop, 1, 1, :base, :aliquota, :icms)",
      {{"NOTA", notaSaida},
       {"CFOP", cfop},
       {"BASE", Variant(Round2(baseIcms))},
       {"ALIQUOTA", Variant(aliquota)},
       {"ICMS", Variant(Round2(icms))}});
}

}  // namespace korva::server
