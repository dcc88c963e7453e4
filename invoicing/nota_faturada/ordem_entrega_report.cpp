#include "invoicing/nota_faturada/ordem_entrega_report.h"

#include "frame/korva_session_facts.h"
#include "platform/base/datetime.h"
#include "frame/utils/number_utils.h"

namespace korva::nota_faturada {

namespace {

// The notes of key 0 with their load list, company, customer, delivery address (the note's
// rural property, else the customer's own address), carrier and items.
constexpr const char* kSqlOrdemCarregamento = R"(/*PRG#4492*/
SELECT E.RAZAO_SOCIAL NOME_EMPRESA,
       E.CGC CNPJ_EMPRESA,
       E.ENDERECO ENDERECO_EMPRESA,
       E.CEP CEP_EMPRESA,
       E.CIDADE CIDADE_EMPRESA,
       E.UF UF_EMPRESA,
       R.SEQUENCIAL_ROMANEIO,
       R.DATA_SAIDA,
       R.PLACA_VEICULO,
       M.NOME NOME_MOTORISTA,
       C.RAZAO_SOCIAL NOME_CLIENTE,
       C.CGC CNPJ_CLIENTE,
       C.INSCRICAO_ESTADUAL IE_CLIENTE,
       NVL(PR.ENDERECO, C.ENDERECO) ENDERECO_ENTREGA,
       NVL(PR.CEP, C.CEP) CEP_ENTREGA,
       NVL(CI.DESCRICAO, C.CIDADE) CIDADE_ENTREGA,
       NVL(CI.UF, C.UF) UF_ENTREGA,
       T.RAZAO_SOCIAL NOME_TRANSPORTADORA,
       T.ENDERECO ENDERECO_TRANSPORTADORA,
       T.CIDADE CIDADE_TRANSPORTADORA,
       T.UF UF_TRANSPORTADORA,
       N.NOTA_SAIDA,
       PD.DESCRICAO PRODUTO,
       I.QUANTIDADE
  FROM KORVA_MAT.NOTA_SAIDA N,
       KORVA_VEN.ROMANEIO R,
       KORVA_FIS.EMPRESA E,
       KORVA_FIN.CLIENTE C,
       KORVA_PEC.PROPRIEDADE_RURAL PR,
       KORVA_FIN.CIDADE CI,
       KORVA_VEN.TRANSPORTADORA T,
       KORVA_RH.FUNCIONARIO M,
       KORVA_VEN.ITEM_SAIDA_PRODUTO I,
       KORVA_VEN.PRODUTO PD
 WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)
   AND R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
   AND PR.ID_PROPRIEDADE_RURAL(+) = N.ID_PROPRIEDADE_RURAL
   AND CI.ID_CIDADE(+) = PR.ID_CIDADE
   AND T.SEQUENCIAL_TRANSPORTADORA(+) = N.SEQUENCIAL_TRANSPORTADORA
   AND M.ID_FUNCIONARIO(+) = R.CODIGO_MOTORISTA
   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND PD.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
 ORDER BY R.SEQUENCIAL_ROMANEIO, N.NOTA_SAIDA, PD.DESCRICAO)";

// "<city>, <day> de <month> de <year>".
std::string DataPorExtenso(const std::string& cidade, TDateTime data) {
  const DateParts partes = DecodeDate(data);
  return cidade + ", " + std::to_string(partes.day) + " de " + NomeMes(partes.month) + " de " +
         std::to_string(partes.year);
}

}  // namespace

OrdemEntrega::OrdemEntrega() {
  Q_Ordem_Carregamento.Name = "Q_Ordem_Carregamento";
  Q_Ordem_Carregamento.SQL.SetText(kSqlOrdemCarregamento);

  print::Report& r = RP_Ordem_Carregamento;
  r.DocumentName = "Ordem de Entrega";
  r.DataSet = &Q_Ordem_Carregamento;

  print::ReportBand& cabecalho = r.HeaderBand;
  cabecalho.Height = 30;
  cabecalho.AddImage("Logotipo", 0, 0, 30, 20);
  cabecalho.AddLabel("Titulo", "Ordem de Entrega", 60, 0, 70, 8).Font.bold = true;
  cabecalho.AddLabel("LabelNumero", "Nº", 140, 0, 8, 5);
  cabecalho.AddField("Numero", "SEQUENCIAL_ROMANEIO", 148, 0, 20, 5);
  cabecalho.AddLabel("LabelData", "Data", 140, 6, 10, 5);
  cabecalho.AddField("Data", "DATA_SAIDA", 150, 6, 25, 5).DisplayFormat = "dd/mm/yyyy";
  cabecalho.AddField("Empresa", "NOME_EMPRESA", 35, 10, 100, 5);
  cabecalho.AddField("CnpjEmpresa", "CNPJ_EMPRESA", 35, 15, 50, 5);
  cabecalho.AddField("EnderecoEmpresa", "ENDERECO_EMPRESA", 35, 20, 100, 5);
  cabecalho.AddField("CepEmpresa", "CEP_EMPRESA", 35, 25, 25, 5);
  cabecalho.AddField("CidadeEmpresa", "CIDADE_EMPRESA", 60, 25, 60, 5);
  cabecalho.AddField("UfEmpresa", "UF_EMPRESA", 125, 25, 10, 5);

  print::ReportGroup& grupo = r.AddGroup("SEQUENCIAL_ROMANEIO");
  print::ReportBand& topo = grupo.Header;
  topo.Height = 42;
  topo.AddField("Cliente", "NOME_CLIENTE", 0, 0, 120, 5);
  topo.AddField("CnpjCliente", "CNPJ_CLIENTE", 120, 0, 40, 5);
  topo.AddField("IeCliente", "IE_CLIENTE", 160, 0, 30, 5);
  topo.AddField("Endereco", "ENDERECO_ENTREGA", 0, 6, 120, 5);
  topo.AddField("Cep", "CEP_ENTREGA", 120, 6, 25, 5);
  topo.AddField("Cidade", "CIDADE_ENTREGA", 0, 12, 80, 5);
  topo.AddField("Uf", "UF_ENTREGA", 80, 12, 10, 5);
  topo.AddField("Transportadora", "NOME_TRANSPORTADORA", 0, 18, 100, 5);
  topo.AddField("EnderecoTransportadora", "ENDERECO_TRANSPORTADORA", 100, 18, 90, 5);
  topo.AddField("CidadeTransportadora", "CIDADE_TRANSPORTADORA", 0, 24, 80, 5);
  topo.AddField("UfTransportadora", "UF_TRANSPORTADORA", 80, 24, 10, 5);
  topo.AddLabel("LabelMotorista", "Motorista:", 0, 30, 20, 5);
  topo.AddField("Motorista", "NOME_MOTORISTA", 20, 30, 70, 5);
  topo.AddLabel("LabelCpf", "CPF:", 90, 30, 10, 5);
  topo.AddField("Placa", "PLACA_VEICULO", 140, 30, 25, 5);
  topo.AddLabel("LabelItinerario", "Itinerário:", 0, 36, 20, 5);

  print::ReportBand& colunas = r.ColumnHeaderBand;
  colunas.Height = 6;
  colunas.AddLabel("ColunaNota", "Nota", 0, 0, 20, 5);
  colunas.AddLabel("ColunaProduto", "Produto", 22, 0, 90, 5);
  colunas.AddLabel("ColunaUnidade", "Unidade", 114, 0, 20, 5);
  colunas.AddLabel("ColunaQuantidade", "Quantidade", 136, 0, 25, 5);
  colunas.AddLabel("ColunaVolumes", "Volumes", 163, 0, 27, 5);

  print::ReportBand& detalhe = r.DetailBand;
  detalhe.Height = 5;
  detalhe.AddField("Nota", "NOTA_SAIDA", 0, 0, 20, 5);
  detalhe.AddField("Produto", "PRODUTO", 22, 0, 90, 5);
  detalhe.AddField("Quantidade", "QUANTIDADE", 136, 0, 25, 5).DisplayFormat = ",0.000";

  print::ReportBand& rodape = grupo.Footer;
  rodape.Height = 40;
  rodape.AddLabel("Declaracao",
                  "Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado e "
                  "condições de uso.",
                  0, 2, 190, 10);
  print::ReportElement& data = rodape.AddLabel("DataExtenso", "", 0, 14, 120, 5);
  data.BeforePrint = [this](print::ReportElement& e) {
    e.Caption = DataPorExtenso(Q_Ordem_Carregamento.FieldByName("CIDADE_EMPRESA").AsString(),
                               Q_Ordem_Carregamento.FieldByName("DATA_SAIDA").AsDateTime());
  };
  rodape.AddLine("LinhaEmpresa", 0, 30, 80, 0);
  rodape.AddField("AssinaturaEmpresa", "NOME_EMPRESA", 0, 31, 80, 5);
  rodape.AddLine("LinhaCliente", 100, 30, 80, 0);
  rodape.AddField("AssinaturaCliente", "NOME_CLIENTE", 100, 31, 80, 5);
  rodape.AddLabel("Responsavel", "Responsável pela Entrega", 0, 36, 80, 5);
}

print::Report& OrdemEntrega::Prepara() {
  Q_Ordem_Carregamento.Close();
  Q_Ordem_Carregamento.Open();
  // The logo is read once in the report's life, when its image shows; a company without one
  // prints without it.
  print::ReportElement& logotipo = *RP_Ordem_Carregamento.FindElement("Logotipo");
  if (logotipo.Visible && !LogotipoCarregado) {
    LogotipoCarregado = true;
    if (std::optional<Bytes> logo = LogotipoEmpresa()) logotipo.ImageData = *logo;
  }
  return RP_Ordem_Carregamento;
}

}  // namespace korva::nota_faturada
