// korva-host's host of the free-standing certificate form. The clerk copies onto the form the
// shipment of the orders the host listed in IN-list 0 of its session: one product row per product
// invoiced on their notes (weight, volumes and the notes' kind of volume), typed through the
// form's cached updates into the session's temporary table; the notes' numbers, the first order's
// customer and its city as consignee and destination, the load list's plate and seal, the
// first order's certificate observation in the memo; the chosen company (the first order's) and
// the header texts it proposes from its own data and sales parameters. Then the rows' query and
// the company are opened and the print job of RDprint1 is opened, as the host does before it
// calls a layout.
#include "exports/notarel/certificate_avulso_host.h"

#include <memory>
#include <string>

#include "layouts/notarel/certificado_inspecao_avulsa.h"
#include "platform/data/query.h"

namespace korva::exports {
namespace {

constexpr const char* kPedidos = "(SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)";

struct HostAvulso {
  std::unique_ptr<TF_CertificadoInspecaoAvulsa> form;
  TF_CertificadoInspecaoAvulsa* variable = nullptr;
};

HostAvulso& Host() {
  static HostAvulso host;
  return host;
}

std::string PrimeiroPedido() { return std::string("(SELECT MIN(NUMERO) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)"); }

// The chosen company with the header texts it proposes from its own data, upper case as the
// form's edits take them.
void AbreEmpresa(TF_CertificadoInspecaoAvulsa& form) {
  form.Q_Empresa.SQL.SetText(
      "SELECT EMP.CODIGO_EMPRESA, EMP.CIDADE || ' - ' || EMP.UF DESCRICAO_CIDADE, UPPER(EMP.RAZAO_SOCIAL) REMETENTE, "
      "UPPER(EMP.CIDADE || ' - ' || EMP.UF) PONTO_EMBARQUE, UPPER(EMP.NOME_FANTASIA) MARCA, "
      "'S.I.F. ' || EMP.SIF ESTABELECIMENTO_ORIGEM, UPPER(EMP.RAZAO_SOCIAL) EMBARCADOR, "
      "NVL(MAX(PAR.SERIE_CERTIFICADO), '1') SERIE, NVL(MAX(PAR.GRAUS_CERTIFICADO), 0) GRAUS, "
      "LPAD(NVL(MAX(PAR.VIAS_CERTIFICADO), 3), 2, '0') VIAS "
      "FROM KORVA_FIS.EMPRESA EMP, KORVA_VEN.PARAMETROS PAR "
      "WHERE PAR.CODIGO_EMPRESA (+) = EMP.CODIGO_EMPRESA "
      "AND EMP.CODIGO_EMPRESA = (SELECT CODIGO_EMPRESA FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " +
      PrimeiroPedido() +
      ") GROUP BY EMP.CODIGO_EMPRESA, EMP.CIDADE, EMP.UF, EMP.RAZAO_SOCIAL, EMP.NOME_FANTASIA, EMP.SIF");
  form.Q_Empresa.Open();
  auto texto = [&](const char* campo) { return form.Q_Empresa.FieldByName(campo).AsString(); };
  form.Edit13.Text = texto("REMETENTE");
  form.Edit12.Text = texto("PONTO_EMBARQUE");
  form.Edit14.Text = texto("ESTABELECIMENTO_ORIGEM");
  form.Edit15.Text = texto("EMBARCADOR");
  form.Edit9.Text = texto("SERIE");
  form.Edit10.Text = texto("GRAUS");
  form.Edit7.Text = texto("VIAS");
}

// The first order's customer, load list and certificate observation, and the orders' notes.
void DigitaCabecalho(TF_CertificadoInspecaoAvulsa& form) {
  data::Query pedido("Data_Base");
  pedido.SQL.SetText(
      "SELECT UPPER(CLI.RAZAO_SOCIAL) CONSIGNATARIO, UPPER(CLI.CIDADE || ' - ' || CLI.UF) DESTINO, "
      "ROM.PLACA_VEICULO, ROM.NUMERO_LACRE, PED.OBSERVACAO_CERTIFICADO "
      "FROM KORVA_VEN.PEDIDO PED, KORVA_FIN.CLIENTE CLI, KORVA_VEN.ROMANEIO ROM "
      "WHERE CLI.CODIGO_CLIENTE (+) = PED.CODIGO_CLIENTE "
      "AND ROM.SEQUENCIAL_ROMANEIO (+) = PED.SEQUENCIAL_ROMANEIO "
      "AND PED.SEQUENCIAL_PEDIDO = " + PrimeiroPedido());
  pedido.Open();
  if (!pedido.Eof()) {
    form.Edit2.Text = pedido.FieldByName("CONSIGNATARIO").AsString();
    form.Edit4.Text = pedido.FieldByName("DESTINO").AsString();
    form.Edit3.Text += pedido.FieldByName("PLACA_VEICULO").AsString();
    form.Edit6.Text = pedido.FieldByName("NUMERO_LACRE").AsString();
    form.Memo1.Text = pedido.FieldByName("OBSERVACAO_CERTIFICADO").AsString();
  }
  data::Query notas("Data_Base");
  notas.SQL.SetText(std::string("SELECT DISTINCT NOTA_SAIDA FROM KORVA_MAT.NOTA_SAIDA WHERE SITUACAO IN ('G', 'I') "
                                "AND SEQUENCIAL_PEDIDO IN ") +
                    kPedidos + " ORDER BY NOTA_SAIDA");
  notas.Open();
  for (; !notas.Eof(); notas.Next())
    form.Edit8.Text += (form.Edit8.Text.empty() ? "" : ", ") + notas.FieldByName("NOTA_SAIDA").AsString();
}

// One typed row per product of the orders' invoiced notes, written as the form writes its rows.
void DigitaProdutos(TF_CertificadoInspecaoAvulsa& form) {
  data::Query produtos("Data_Base");
  produtos.SQL.SetText(std::string(
                           "SELECT ITEM.SEQUENCIAL_PRODUTO, SUM(ITEM.PESO) PESO, SUM(ITEM.QUANTIDADE) VOLUME, "
                           "MAX(NOTA.ESPECIE_VOLUMES) NATUREZA "
                           "FROM KORVA_MAT.NOTA_SAIDA NOTA, KORVA_VEN.ITEM_SAIDA_PRODUTO ITEM "
                           "WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA "
                           "AND NOTA.SITUACAO IN ('G', 'I') AND NOTA.SEQUENCIAL_PEDIDO IN ") +
                       kPedidos + " GROUP BY ITEM.SEQUENCIAL_PRODUTO ORDER BY ITEM.SEQUENCIAL_PRODUTO");
  produtos.Open();
  data::Query& linhas = form.Q_Certificado_Avulsa;
  linhas.Open();
  for (; !produtos.Eof(); produtos.Next()) {
    linhas.Append();
    for (const char* campo : {"SEQUENCIAL_PRODUTO", "PESO", "VOLUME", "NATUREZA"})
      linhas.FieldByName(campo).SetValue(produtos.FieldByName(campo).Value());
    linhas.Post();
  }
  linhas.ApplyUpdates();
  linhas.CommitUpdates();
  linhas.Close();
  linhas.Open();
}

}  // namespace

void** PreparaCertificadoAvulso() {
  HostAvulso& host = Host();
  host.form = std::make_unique<TF_CertificadoInspecaoAvulsa>();
  TF_CertificadoInspecaoAvulsa& form = *host.form;
  data::Query limpa("Data_Base");
  limpa.SQL.SetText("DELETE FROM KORVA_VEN.TEMP_CERTIFICADO_AVULSA");
  limpa.ExecSQL();
  AbreEmpresa(form);
  DigitaCabecalho(form);
  DigitaProdutos(form);
  host.variable = host.form.get();
  form.RDprint1.Abrir();
  return reinterpret_cast<void**>(&host.variable);
}

void EncerraCertificadoAvulso() {
  HostAvulso& host = Host();
  if (!host.form) return;
  host.form->RDprint1.Fechar();
  host.variable = nullptr;
  host.form.reset();
}

}  // namespace korva::exports
