#include "sales/load_lists/romaneio_sql.h"

#include <string>

namespace korva::sales::romaneio_sql {

// An order whose representative has commission composition 'R' and is the customer's own entity.
#define KORVA_PEDIDO_MARCHANT(P)                                                                     \
  "EXISTS (SELECT 1 FROM korva_ven.tipo_comissao TCM, korva_fin.representante RPM, "                \
  "korva_fin.cliente CLM WHERE TCM.ID_TIPO_COMISSAO = " P ".ID_TIPO_COMISSAO AND TCM.COMPOSICAO = 'R' " \
  "AND RPM.CODIGO_REPRESENTANTE = " P ".CODIGO_REPRESENTANTE AND CLM.CODIGO_CLIENTE = " P              \
  ".CODIGO_CLIENTE AND RPM.ID_ENTIDADE = CLM.ID_ENTIDADE)"

namespace {

// The value of the order's items, each rounded to cents: weighed units by gross weight, other
// units by the shipped quantity when there is one. `nuloSemExpedido` drops a unit item not sold
// by weight whose shipped quantity is null (the load list's own reading).
// The loading-order screen tests only the product's unit and takes the shipped quantity as it is.
std::string ValorTotal(bool nuloSemExpedido, bool carregamento = false) {
  return std::string(
             "(SELECT SUM(ROUND(CASE WHEN VI.TIPO_UNIDADE_MEDIDA = 'U' AND ") +
         (carregamento ? "VP.CODIGO_UNIDADE_MEDIDA" : "NVL(VP.CODIGO_UNIDADE_PESO, VP.CODIGO_UNIDADE_MEDIDA)") +
         " = 'KG' THEN VI.QUANTIDADE * VP.PESO_BRUTO * VI.VALOR_UNITARIO\n"
         "                          WHEN VI.TIPO_UNIDADE_MEDIDA = 'U' THEN " +
         (carregamento      ? "VI.QUANTIDADE_EXPEDIDO"
          : nuloSemExpedido ? "DECODE(VI.QUANTIDADE_EXPEDIDO, 0, VI.QUANTIDADE, VI.QUANTIDADE_EXPEDIDO)"
                            : "DECODE(NVL(VI.QUANTIDADE_EXPEDIDO, 0), 0, VI.QUANTIDADE, VI.QUANTIDADE_EXPEDIDO)") +
         " * VI.VALOR_UNITARIO\n"
         "                          ELSE VI.QUANTIDADE * VI.VALOR_UNITARIO END, 2))\n"
         "     FROM korva_ven.item_pedido VI, korva_ven.produto VP\n"
         "    WHERE VI.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO AND VP.SEQUENCIAL_PRODUTO (+) = VI.SEQUENCIAL_PRODUTO)";
}

const char* const kLocalEntrega =
    "NVL2(LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA, LOCAL_ENTREGA.ENDERECO || ' - ' || LOCAL_ENTREGA.NUMERO || ' ,' || "
    "LOCAL_ENTREGA.CIDADE, CLIENTE.ENDERECO || ' - ' || CLIENTE.NUMERO || ' ,' || CLIENTE.CIDADE) LOCAL_ENTREGA";

const char* const kFrete = "DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE";

}  // namespace

std::string Candidatos(bool regiao, bool filtroData, bool carregamento) {
  const std::string programa = carregamento ? "/*PRG# 6544*/" : "/*PRG# 0231*/";
  // The marchant orders counted beside each candidate: same company, team or region and emission
  // date, and in the region and the team delivery-date templates also the same delivery date.
  std::string marchant =
      "(SELECT COUNT(*) FROM korva_ven.pedido P2\n"
      "         WHERE P2.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA\n";
  marchant += regiao ? "           AND NVL(P2.SEQUENCIAL_REGIAO_VENDA, 0) = NVL(PEDIDO.SEQUENCIAL_REGIAO_VENDA, 0)\n"
                     : "           AND P2.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA\n";
  marchant += "           AND P2.DATA_EMISSAO = PEDIDO.DATA_EMISSAO\n";
  if (!carregamento && (regiao || filtroData)) marchant += "           AND P2.DATA_ENTREGA = PEDIDO.DATA_ENTREGA\n";
  marchant +=
      "           AND NVL(P2.SITUACAO, 'X') <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL\n"
      "           AND " KORVA_PEDIDO_MARCHANT("P2") ") QTDE_MARCHANT";

  std::string sql =
      "SELECT " + programa + " X.*" +
      (carregamento ? std::string()
                    : ", DECODE(X.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem') "
                      "DESCRICAO_COMPOSICAO") +
      ",\n"
      "       korva_ven.calcula_peso_itens_pedido(X.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO\n"
      "  FROM (SELECT PEDIDO.*, ENTIDADE.CPF_CNPJ CGC_CLIENTE, ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE, ENTIDADE.FANTASIA,\n"
      "               SITUACAO_CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE, SITUACAO_CLIENTE.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,\n"
      "               TABELA_PRECO.NUMERO_TABELA, TABELA_PRECO.DESCRICAO DESCRICAO_TABELA_PRECO,\n"
      "               CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO, CONDICAO_PAGAMENTO.DESCRICAO "
      "DESCRICAO_CONDICAO_PAGAMENTO,\n"
      "               REPRESENTANTE.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, ESPECIE_COBRANCA.DESCRICAO "
      "DESCRICAO_ESPECIE_COBRANCA,\n"
      "               CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA, CEP.CEP, CIDADE.DESCRICAO CIDADE, CIDADE.UF, "
      "CEP.BAIRRO,\n"
      "               " + ValorTotal(false, carregamento) + " VALOR_TOTAL,\n"
      "               NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM korva_fin.especie_cobranca_repres ECR\n"
      "                     WHERE ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
      "                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n"
      "               TIPO_COMISSAO.COMPOSICAO,\n"
      "               " + marchant + ",\n"
      "               " + kFrete + ", " + kLocalEntrega + ", ROWNUM POSICAO\n"
      "          FROM korva_ven.pedido PEDIDO, " + std::string(regiao ? "" : "korva_ven.equipe_venda EQUIPE_VENDA, ") +
      "korva_fin.representante REPRESENTANTE,\n"
      "               korva_fin.cliente CLIENTE, korva_ven.entidade ENTIDADE, korva_ven.tabela_preco TABELA_PRECO,\n"
      "               korva_ven.condicao_pagamento CONDICAO_PAGAMENTO, korva_ven.categoria_pedido CATEGORIA_PEDIDO,\n"
      "               korva_fin.situacao_cliente SITUACAO_CLIENTE, korva_fin.especie_cobranca ESPECIE_COBRANCA,\n"
      "               korva_fin.cep CEP, korva_fin.cidade CIDADE, korva_ven.tipo_comissao TIPO_COMISSAO,\n"
      "               korva_fin.local_entrega LOCAL_ENTREGA\n"
      "         WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0 AND PEDIDO.SEQUENCIAL_ROMANEIO IS NULL\n" +
      std::string(carregamento ? "           AND PEDIDO.SITUACAO <> 'C'\n"
                               : "           AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E') AND PEDIDO.FECHADO = 1\n") +
      "           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n";
  sql += regiao ? "           AND (:SEQUENCIAL_REGIAO_VENDA = 0 OR PEDIDO.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA)\n"
                : "           AND EQUIPE_VENDA.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA\n"
                  "           AND (:CODIGO_EQUIPE_VENDA = '0' OR EQUIPE_VENDA.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)\n";
  // Emission dates may carry the time of day: the range is of whole days.
  const std::string emissao = "TRUNC(PEDIDO.DATA_EMISSAO) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL)";
  sql += filtroData || carregamento ? "           AND " + emissao + "\n"
                                    : "           AND (:FILTRAR_DATA = 0 OR " + emissao + ")\n";
  if (filtroData) sql += "           AND PEDIDO.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO\n";
  if (!carregamento) sql += "           AND (:VISUALIZA_PEDIDOS_USUARIO = 0 OR PEDIDO.USUARIO_DIGITACAO = USER)\n";
  sql +=
      "           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')\n"
      "           AND EXISTS (SELECT 1 FROM korva_ven.item_pedido ITEM WHERE ITEM.SEQUENCIAL_PEDIDO = "
      "PEDIDO.SEQUENCIAL_PEDIDO)\n"
      "           AND REPRESENTANTE.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
      "           AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"
      "           AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE\n"
      "           AND TABELA_PRECO.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
      "           AND CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "           AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n";
  sql += regiao && !carregamento
             ? "           AND SITUACAO_CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE (+) = CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE\n"
                : "           AND SITUACAO_CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE = CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE\n";
  sql +=
      "           AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n"
      "           AND CEP.CEP (+) = CLIENTE.CEP\n"
      "           AND CIDADE.ID_CIDADE (+) = CEP.CODIGO_CIDADE\n"
      "           AND TIPO_COMISSAO.ID_TIPO_COMISSAO (+) = PEDIDO.ID_TIPO_COMISSAO\n"
      "           AND LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA (+) = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA\n";
  if (!filtroData && !carregamento) sql += "           /*FILTRO_PEDIDOS*/\n";
  sql += std::string("         ORDER BY ") + (carregamento ? "PEDIDO.NUMERO_PEDIDO" : "PEDIDO.SEQUENCIAL_PEDIDO") +
      ") X\n"
      " WHERE NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO\n"
      "    OR (SELECT COUNT(*) FROM korva_fin.especie_cobranca_cliente ECC WHERE ECC.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1\n"
      " ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA";
  return sql;
}

std::string PedidoRomaneio(bool carregamento) {
  // The loading-order screen counts the expedited lots per order, not over the whole list.
  const std::string expedido =
      carregamento ? "       Y.ITEM_EXPEDIDO QDTE_EXPEDIDO\n"
                   : "       (SELECT COUNT(*) FROM korva_ven.item_pedido_lote L, korva_ven.item_pedido I, korva_ven.pedido P3\n"
                     "         WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = "
                     "P3.SEQUENCIAL_PEDIDO\n"
                     "           AND P3.SEQUENCIAL_ROMANEIO = Y.SEQUENCIAL_ROMANEIO) QDTE_EXPEDIDO\n";
  return "SELECT " + std::string(carregamento ? "/*PRG# 6544*/" : "/*PRG# 0231*/") +
         " Y.*, korva_ven.calcula_peso_itens_pedido(Y.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO, "
         "ROWNUM POSICAO,\n" + expedido +
         "  FROM (SELECT PEDIDO.*, ENTIDADE.CPF_CNPJ CGC_CLIENTE, ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE, ENTIDADE.FANTASIA,\n"
         "               SITUACAO_CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE, SITUACAO_CLIENTE.DESCRICAO "
         "DESCRICAO_SITUACAO_CLIENTE,\n"
         "               TABELA_PRECO.NUMERO_TABELA, TABELA_PRECO.DESCRICAO DESCRICAO_TABELA_PRECO,\n"
         "               CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO, CONDICAO_PAGAMENTO.DESCRICAO "
         "DESCRICAO_CONDICAO_PAGAMENTO,\n"
         "               REPRESENTANTE.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, CIDADE.DESCRICAO CIDADE, CIDADE.UF, "
         "CEP.BAIRRO,\n"
         "               NVL(" + ValorTotal(true, carregamento) + ", 0) VALOR_TOTAL,\n"
         "               ESPECIE_COBRANCA.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CATEGORIA_PEDIDO.DESCRICAO "
         "DESCRICAO_CATEGORIA,\n"
         "               (SELECT COUNT(*) FROM korva_ven.item_pedido_lote L, korva_ven.item_pedido I\n"
         "                 WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
         "                   AND I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) ITEM_EXPEDIDO,\n"
         "               (SELECT COUNT(*) FROM korva_ven.pedido P2\n"
         "                 WHERE P2.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO) QUANTIDADE_REGISTROS,\n"
         "               (SELECT COUNT(*) FROM korva_ven.pedido P2\n"
         "                 WHERE P2.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO AND " KORVA_PEDIDO_MARCHANT("P2") ") "
         "MARCHANT,\n"
         "               " + std::string(kFrete) + ", " + kLocalEntrega + "\n"
         "          FROM korva_ven.pedido PEDIDO, korva_fin.representante REPRESENTANTE, korva_fin.cliente CLIENTE,\n"
         "               korva_ven.entidade ENTIDADE, korva_ven.tabela_preco TABELA_PRECO,\n"
         "               korva_ven.condicao_pagamento CONDICAO_PAGAMENTO, korva_ven.categoria_pedido CATEGORIA_PEDIDO,\n"
         "               korva_fin.situacao_cliente SITUACAO_CLIENTE, korva_fin.especie_cobranca ESPECIE_COBRANCA,\n"
         "               korva_fin.cep CEP, korva_fin.cidade CIDADE, korva_fin.local_entrega LOCAL_ENTREGA\n"
         "         WHERE PEDIDO.SEQUENCIAL_ROMANEIO > 0 AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         "           AND PEDIDO.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
         "           AND REPRESENTANTE.CODIGO_REPRESENTANTE (+) = PEDIDO.CODIGO_REPRESENTANTE\n"
         "           AND CLIENTE.CODIGO_CLIENTE (+) = PEDIDO.CODIGO_CLIENTE\n"
         "           AND ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE\n"
         "           AND TABELA_PRECO.SEQUENCIAL_TABELA_PRECO (+) = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
         "           AND CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
         "           AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO (+) = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "           AND SITUACAO_CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE (+) = CLIENTE.SEQUENCIAL_SITUACAO_CLIENTE\n"
         "           AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n"
         "           AND CEP.CEP (+) = CLIENTE.CEP\n"
         "           AND CIDADE.ID_CIDADE (+) = CEP.CODIGO_CIDADE\n"
         "           AND LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA (+) = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA\n"
         "         ORDER BY " +
         (carregamento ? "NVL(PEDIDO.ORDEM_CARREGAMENTO, 0), PEDIDO.NUMERO_PEDIDO, PEDIDO.DATA_EMISSAO, VALOR_TOTAL, "
                         "PEDIDO.CODIGO_CLIENTE, ENTIDADE.FANTASIA, LOCAL_ENTREGA) Y"
                       : "DECODE(PEDIDO.ORDEM_CARREGAMENTO, 0, 9999, NULL, 9999, PEDIDO.ORDEM_CARREGAMENTO), "
                         "PEDIDO.NUMERO_PEDIDO,\n"
                         "                  PEDIDO.DATA_EMISSAO, VALOR_TOTAL, PEDIDO.CODIGO_CLIENTE, LOCAL_ENTREGA) Y");
}

const char* const kOrdemCarregamento =
    "SELECT /*PRG# 0231*/ NVL(MAX(ORDEM_CARREGAMENTO), 0) ORDEM FROM korva_ven.pedido "
    "WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO";

const char* const kMarchant =
    "SELECT /*PRG# 0231*/ COUNT(*) QTDE FROM korva_ven.pedido PEDIDO "
    "WHERE PEDIDO.SEQUENCIAL_ROMANEIO = :ROMANEIO AND " KORVA_PEDIDO_MARCHANT("PEDIDO");

const char* const kInsereRomaneio =
    "Insert /*PRG# 0231*/ Into korva_Ven.Romaneio (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, "
    "SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, CODIGO_OBJETO_CUSTO, CODIGO_MODALIDADE_FRETE) "
    "Values (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, "
    ":USUARIO_VISTO, :CODIGO_OBJETO_CUSTO, :CODIGO_MODALIDADE_FRETE)";

const char* const kIncluiPedido =
    "UPDATE /*PRG# 0231*/ korva_ven.pedido SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, "
    "USUARIO_INCLUSAO_ROMANEIO = :USUARIO_INCLUSAO_ROMANEIO, DATA_INCLUSAO_ROMANEIO = :DATA_INCLUSAO_ROMANEIO "
    "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

const char* const kGravaOrdemCarregamento =
    "UPDATE /*PRG# 0231*/ korva_ven.pedido SET ORDEM_CARREGAMENTO = :ordem_carregamento "
    "WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido";

const char* const kGravaOrdemRomaneio =
    "UPDATE /*PRG# 0231*/ korva_ven.pedido SET ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO, "
    "SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

const char* const kObjetoCustoPedido =
    "SELECT /*PRG# 0231*/ CATEGORIA.CODIGO_OBJETO_CUSTO FROM korva_ven.categoria_pedido CATEGORIA, "
    "korva_ven.pedido PEDIDO WHERE CATEGORIA.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO "
    "AND CATEGORIA.CODIGO_OBJETO_CUSTO IS NOT NULL AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

const char* const kFretePadrao =
    "SELECT /*PRG# 0231*/ FRETE_PADRAO FROM korva_ven.parametros WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

const char* const kFiltrarPorPedido = "select max(1) filtrar_por_pedido from korva.clausula_in where chave = 2 ";

const char* const kVerificaRoteirizacao =
    "SELECT /*PRG# 0231*/ NVL(MAX(DECODE(NVL(INTEGRACAO.SITUACAO_INTEGRACAO, 'P'), 'E', 1, 'R', 1, 0)), 0) "
    "POSSUI_ROTEIRIZACAO,\n"
    "       MAX(DECODE(PARAMETROS.LAYOUT_EXPORTACAO_DADOS, 1, 'Roteirizador', 2, 'Roteirizador Visilog', "
    "3, 'Pathfind', '')) ROTEIRIZADOR\n"
    "  FROM korva_ven.pedido PEDIDO, korva_ven.pedido_integracao INTEGRACAO, korva_ven.parametros PARAMETROS\n"
    " WHERE PEDIDO.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    "   AND INTEGRACAO.SEQUENCIAL_PEDIDO (+) = PEDIDO.SEQUENCIAL_PEDIDO\n"
    "   AND PARAMETROS.CODIGO_EMPRESA (+) = PEDIDO.CODIGO_EMPRESA";

const char* const kPermiteAlterarRomIntegrado =
    "SELECT /*PRG# 0231*/ PERMITE_ALTERAR_ROM_INTEGRADO FROM korva_rh.funcionario WHERE USERNAME = USER";

const char* const kExisteRomaneioUsuario =
    "SELECT /*PRG# 0231*/ 1 FROM korva_ven.romaneio WHERE usuario_visto = USER AND expedido = 0";

const char* const kPesquisaRomaneioUsuario =
    "SELECT /*PRG# 0231*/ sequencial_romaneio \"Romaneio\", data \"Data\" FROM korva_ven.romaneio "
    "WHERE usuario_visto = USER AND expedido = 0";

const char* const kMaiorOrdem =
    "select /*PRG# 0231*/ max(ordem_carregamento) ordem from korva_ven.pedido\n"
    "where sequencial_romaneio = :romaneio";

const char* const kPesoPedidos =
    "SELECT /*PRG# 0231*/ NVL(SUM(korva_ven.calcula_peso_itens_pedido(SEQUENCIAL_PEDIDO)), 0) PESO "
    "FROM korva_ven.pedido WHERE SEQUENCIAL_PEDIDO IN ";

const char* const kRetiraPedidos =
    "UPDATE /*PRG# 0231*/ korva_ven.pedido SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0\n"
    " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM korva.clausula_in WHERE CHAVE = 0)";

const char* const kExcluiRomaneio =
    "DELETE /*PRG# 0231*/ FROM korva_ven.romaneio R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    "   AND R.USUARIO_VISTO = USER\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_ven.pedido P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)";

const char* const kAdiantaOrdem =
    "BEGIN\n  korva_ven.pkg_pedido.adianta_ordem_carregamento(:sequencial_romaneio, :sequencial_pedido);\n"
    "  COMMIT;\nEND;";

const char* const kRetardaOrdem =
    "BEGIN\n  korva_ven.pkg_pedido.retarda_ordem_carregamento(:sequencial_romaneio, :sequencial_pedido);\n"
    "  COMMIT;\nEND;";

const char* const kUtilizaOrdemEntrega =
    "SELECT /*PRG# 0231*/ utiliza_ordem_entrega FROM korva_ven.parametros WHERE codigo_empresa = :codigo_empresa";

const char* const kInverteOrdem =
    "DECLARE\n"
    "  v_ordem NUMBER := 1;\n"
    "BEGIN\n"
    "  FOR r IN (SELECT sequencial_pedido FROM korva_ven.pedido WHERE sequencial_romaneio = :p_sequencial_romaneio\n"
    "             ORDER BY ordem_carregamento DESC) LOOP\n"
    "    UPDATE korva_ven.pedido SET ordem_carregamento = v_ordem WHERE sequencial_pedido = r.sequencial_pedido;\n"
    "    v_ordem := v_ordem + 1;\n"
    "  END LOOP;\n"
    "END;";

const char* const kPesoCarregamento =
    "SELECT /*PRG# 6544*/ NVL(SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'P', I.QUANTIDADE, I.QUANTIDADE * P.PESO_BRUTO)), 0) "
    "PESO_BRUTO FROM korva_ven.item_pedido I, korva_ven.produto P WHERE P.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO "
    "AND I.SEQUENCIAL_PEDIDO IN ";

const char* const kObjetoCustoDiferente =
    "SELECT /*PRG# 0231*/ PEDIDO.SEQUENCIAL_PEDIDO FROM korva_ven.categoria_pedido CATEGORIA, korva_ven.pedido PEDIDO, "
    "korva_ven.romaneio ROMANEIO WHERE CATEGORIA.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO "
    "AND ROMANEIO.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
    "AND NVL(CATEGORIA.CODIGO_OBJETO_CUSTO, 0) <> NVL(ROMANEIO.CODIGO_OBJETO_CUSTO, 0) AND PEDIDO.SEQUENCIAL_PEDIDO IN ";

const char* const kIncluiPedidoCarregamento =
    "UPDATE /*PRG# 0231*/ korva_ven.pedido SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, "
    "USUARIO_INCLUSAO_ROMANEIO = :USUARIO_INCLUSAO_ROMANEIO, DATA_INCLUSAO_ROMANEIO = :DATA_INCLUSAO_ROMANEIO, "
    "ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

const char* const kRetiraPedidosLista =
    "UPDATE /*PRG# 6544*/ korva_ven.pedido SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0 "
    "WHERE SEQUENCIAL_PEDIDO IN ";

const char* const kExcluiRomaneioSemItens =
    "DELETE /*PRG# 6544*/ FROM korva_ven.romaneio R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    "   AND R.USUARIO_VISTO = USER\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_ven.pedido P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_ven.item_romaneio I WHERE I.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)";

const char* const kEnviaExpedicao =
    "UPDATE /*PRG# 0231*/ korva_ven.romaneio SET EXPEDIDO = 1, OBSERVACOES = :OBSERVACOES "
    "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

#undef KORVA_PEDIDO_MARCHANT

}  // namespace korva::sales::romaneio_sql
