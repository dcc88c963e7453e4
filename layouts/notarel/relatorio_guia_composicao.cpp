#include "layouts/notarel/relatorio_guia_composicao.h"

#include <string>

namespace korva::layouts {
namespace {

constexpr const char* kPeso =
    "CASE WHEN SUM(ITEM.PESO) = 0 THEN 0"
    " WHEN NVL(C.PERCENTUAL, 0) = 0 THEN SUM(ITEM.PESO)"
    " ELSE SUM(ITEM.PESO) * C.PERCENTUAL / 100 END";

// The columns both reports share, up to the seal number.
constexpr const char* kColunas = R"(NVL(C.DESCRICAO, NVL(PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO)) DESCRICAO,
               PROD.ESPECIE_VOLUME NATUREZA_VOLUME,
               EMPRESA.CIDADE || ' - ' || EMPRESA.UF PONTO_EMBARQUE,
               EMPRESA.CIDADE CIDADE,
               EMPRESA.ENDERECO || ' ' || EMPRESA.NUMERO ENDERECO_ORIGEM,
               EMPRESA.RAZAO_SOCIAL REMETENTE,
               MAX(NVL(NOTA.MARCA, ' ')) MARCA,
               MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,
               MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,
               EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM,
               EMPRESA.RAZAO_SOCIAL EMBARCADOR,
               SUBSTR(KORVA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO), 1, 100) || ' PLACA: ' ||
                 ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE,
               ROMANEIO.PLACA_VEICULO PLACA_VEICULO,
               MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_INI,
               MAX(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_FIM,
               MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_INI,
               MAX(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,
               TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,
               ROMANEIO.NUMERO_LACRE NUMERO_LACRE,
)";

constexpr const char* kQuantidade =
    "SUM(ITEM.QUANTIDADE) * CASE WHEN NVL(C.QUANTIDADE, 0) = 0 THEN 1 ELSE C.QUANTIDADE END QUANTIDADE,\n";

constexpr const char* kOrigem = R"(
          FROM KORVA_MAT.NOTA_SAIDA NOTA, KORVA_FIN.CLIENTE CLIENTE, KORVA_FIS.EMPRESA EMPRESA,
               KORVA_VEN.ROMANEIO ROMANEIO, KORVA_VEN.ITEM_SAIDA_PRODUTO ITEM, KORVA_VEN.PRODUTO PROD,
               KORVA_VEN.PEDIDO PED, KORVA_VEN.COMPOSICAO_CERTIFICADO C
         WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
           AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA
           AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
           AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA
           AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO
           AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO
           AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO
           AND C.SEQUENCIAL_PRODUTO (+) = ITEM.SEQUENCIAL_PRODUTO
           AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)
           AND NOTA.SITUACAO IN ('G', 'I')
         GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, PROD.ESPECIE_VOLUME,
                  PROD.CODIGO_PRODUTO, EMPRESA.CIDADE || ' - ' || EMPRESA.UF, EMPRESA.CIDADE,
                  EMPRESA.ENDERECO || ' ' || EMPRESA.NUMERO, EMPRESA.RAZAO_SOCIAL, EMPRESA.RAZAO_SOCIAL,
                  EMPRESA.ESTABELECIMENTO_ORIGEM, ROMANEIO.NUMERO_LACRE, ROMANEIO.DATA_SAIDA,
                  ROMANEIO.CODIGO_VEICULO, ROMANEIO.PLACA_VEICULO, NOTA.DATA_EMISSAO, PED.SEQUENCIAL_PEDIDO,
                  C.QUANTIDADE, C.PERCENTUAL, C.DESCRICAO, )";

// Consignee, destination and its address: the one value, or "DIVERSOS" when they differ, over
// the row's own notes, or over every row of the report when the report covers the selection as one
// document.
std::string Diversos(bool selecao) {
  std::string colunas;
  for (const char* coluna : {"CONSIGNATARIO", "DESTINO", "ENDERECO_DESTINO"}) {
    const std::string ini = std::string("TMP.") + coluna + "_INI", fim = std::string("TMP.") + coluna + "_FIM";
    colunas += std::string(colunas.empty() ? "" : ",") + "\n       CASE WHEN " +
               (selecao ? "MIN(" + ini + ") OVER () = MAX(" + fim + ") OVER ()" : ini + " = " + fim) + " THEN " + ini +
               " ELSE 'DIVERSOS' END " + coluna;
  }
  return colunas;
}

void Abre(data::Query& query, const std::string& sql) {
  query.Close();
  query.SQL.Clear();
  query.SQL.Add(sql);
  query.Open();
}

}  // namespace

void AbreRelatorioGuiaCalvoro(data::Query& query) {
  Abre(query, std::string(R"(SELECT TMP.*,
       CASE WHEN TMP.NOTA_INI = TMP.NOTA_FIM THEN TO_CHAR(TMP.NOTA_INI)
            ELSE TMP.NOTA_INI || ' a ' || TMP.NOTA_FIM END NOTAS,)") +
                  Diversos(true) + R"(
  FROM (SELECT )" + kColunas + R"(
               MIN(MIN(NOTA.NOTA_SAIDA)) OVER () NOTA_INI,
               MAX(MAX(NOTA.NOTA_SAIDA)) OVER () NOTA_FIM,
               )" + kQuantidade + "               " + kPeso + R"( PESO,
               COUNT(*) OVER () QUANTIDADE_TOTAL,
               SUM()" + kPeso + R"() OVER () PESO_TOTAL,
               NOTA.DATA_EMISSAO DATA_EMISSAO,
               EMPRESA.SIF SIF,
               PROD.SEQUENCIAL_PRODUTO SEQUENCIAL_PRODUTO,
               PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO,
               PROD.CODIGO_PRODUTO CODIGO_PRODUTO)" +
                  kOrigem + R"(PROD.SEQUENCIAL_PRODUTO, EMPRESA.SIF) TMP
 ORDER BY TMP.CODIGO_PRODUTO)");
}

namespace {

// Brivanti's rows; the certificate's also count the lines of each note (QTDE_ITEM_NOTA) and carry
// the order's certificate observation.
std::string RelatorioBrivanti(bool certificado) {
  const std::string observacao = certificado ? ",\n               PED.OBSERVACAO_CERTIFICADO OBSERVACAO_CERTIFICADO" : "";
  return std::string("SELECT TMP.*,") + (certificado ? " COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA," : "") +
         Diversos(false) + R"(
  FROM (SELECT )" + kColunas + R"(
               NOTA.NOTA_SAIDA NOTAS,
               )" + kQuantidade + "               " + kPeso + R"( PESO,
               COUNT(*) OVER () QUANTIDADE_TOTAL,
               SUM()" + kPeso + R"() OVER () PESO_TOTAL,
               NOTA.DATA_EMISSAO DATA_EMISSAO,
               PROD.SIF SIF,
               PROD.CODIGO_PRODUTO CODIGO_PRODUTO,
               PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO)" + observacao +
         kOrigem + "NOTA.NOTA_SAIDA, PROD.SIF" + (certificado ? ", PED.OBSERVACAO_CERTIFICADO" : "") + R"() TMP
 ORDER BY NOTAS, CODIGO_PRODUTO)";
}

}  // namespace

void AbreRelatorioGuiaBrivanti(data::Query& query) { Abre(query, RelatorioBrivanti(false)); }

void AbreRelatorioCertificadoBrivanti(data::Query& query) { Abre(query, RelatorioBrivanti(true)); }

}  // namespace korva::layouts
