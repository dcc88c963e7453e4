// The manual-invoice header: showing a note, the enabling that follows its state, the number
// suggestion and saving.
#include <cmath>
#include <string>

#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"

namespace korva::invoicing {

namespace {

constexpr const char* kSqlCategoria = R"(/*PRG #4486*/
SELECT NFE_TRANSMITIDA_FORA_SISTEMA, SUB_OPERACAO, OBRIGATORIO_TITULO_RECEBER, NOTA_TRANSFERENCIA_ICMS
  FROM korva_ven.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// The highest number of the company's species and series among its outbound notes and its own
// inbound notes (returns 'D' and issued entries 'F').
constexpr const char* kSqlMaiorNumero = R"(/*PRG #4486*/
SELECT GREATEST(NVL((SELECT MAX(NOTA_SAIDA) FROM korva_mat.NOTA_SAIDA
                      WHERE CODIGO_EMPRESA = :EMPRESA AND ESPECIE = :ESPECIE AND SERIE = :SERIE), 0),
                NVL((SELECT MAX(NOTA_ENTRADA) FROM korva_mat.NOTA_ENTRADA
                      WHERE CODIGO_EMPRESA = :EMPRESA AND ESPECIE = :ESPECIE AND SERIE = :SERIE
                        AND ORIGEM IN ('D', 'F')), 0)) MAIOR
  FROM DUAL)";

bool Fechada(const std::string& situacao) {
  return situacao == "G" || situacao == "I" || situacao == "C" || situacao == "R";
}

int Inteiro(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsInteger(); }

}  // namespace

bool TF_Nota_Avulsa_Detalhe::NumeracaoControlada() const {
  const bool controla = Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
                        !Q_Parametros.FieldByName("CONTROLA_NUMERACAO_NOTA").IsNull() &&
                        Q_Parametros.FieldByName("CONTROLA_NUMERACAO_NOTA").AsInteger() == 1;
  return controla || (utiliza_nfe == 1 && tipo_ambiente == 1);
}

void TF_Nota_Avulsa_Detalhe::ReabreItens() {
  Q_Item_Servico.Close();
  Q_Item_Servico.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(lista_.Q_Nota_Saida.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  Q_Item_Servico.Open();
}

void TF_Nota_Avulsa_Detalhe::ReabreParametros() {
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(lista_.Q_Nota_Saida.FieldByName("CODIGO_EMPRESA").Value());
  Q_Parametros.Open();
}

void TF_Nota_Avulsa_Detalhe::FormShow(TObject* Sender) {
  FirstTabField = DBEditEspecie;
  TF_DetailGrid2::FormShow(Sender);

  const Variant empresaAtual = EmpresaAtual();
  utiliza_nfe = Inteiro(BuscaValor("korva_ven.parametros", "UTILIZA_NFE", "CODIGO_EMPRESA", "", empresaAtual));
  tipo_ambiente =
      Inteiro(BuscaValor("korva_ven.parametros", "IDENTIFICACAO_AMBIENTE_NFE", "CODIGO_EMPRESA", "", empresaAtual));

  data::Query& nota = lista_.Q_Nota_Saida;
  MainTable = &nota;
  serie_inicial = nota.FieldByName("SERIE").AsString();
  especie_inicial = nota.FieldByName("ESPECIE").AsString();
  nota_inicial = nota.FieldByName("NOTA_SAIDA").AsFloat();

  data::Query categoria("Data_Base");
  categoria.Name = "Q_CategoriaNota";
  categoria.SQL.SetText(kSqlCategoria);
  categoria.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
  categoria.Open();
  const auto daCategoria = [&](const char* campo) {
    return categoria.IsEmpty() ? Variant::Null() : categoria.FieldByName(campo).Value();
  };
  const bool transmitidaFora = Inteiro(daCategoria("NFE_TRANSMITIDA_FORA_SISTEMA")) == 1;
  if (transmitidaFora) b_conferir_nota->Enabled = true;
  Fechar1->Enabled = true;
  pnlEmbarque->Visible = daCategoria("SUB_OPERACAO").IsNullOrEmpty() ? false : daCategoria("SUB_OPERACAO").AsString() == "EXP";
  vObrigatorioTituloReceber = Inteiro(daCategoria("OBRIGATORIO_TITULO_RECEBER"));
  NFE_transferencia_icms = Inteiro(daCategoria("NOTA_TRANSFERENCIA_ICMS"));

  PageControl1->SetActivePage(TabSheet1);
  ReabreItens();
  ReabreParametros();

  const std::string situacao = nota.FieldByName("SITUACAO").AsString();
  B_Cancela->Enabled = nota.FieldByName("SITUACAO_NOTA").AsString() != "C";
  B_Cancela->Visible = transmitidaFora && situacao == "I";

  if (NumeracaoControlada()) {
    for (TControl* edit : std::initializer_list<TControl*>{DBEdit2, DBEditEspecie, DBEditSerie, DBEditChaveAcesso})
      edit->Enabled = false;
    DBEditChaveAcesso->Color = clBtnFace;
    if (DBEdit17->Enabled && DBEdit17->CanFocus()) DBEdit17->SetFocus();
  } else {
    for (TControl* edit : std::initializer_list<TControl*>{DBEdit2, DBEditEspecie, DBEditSerie}) edit->Enabled = true;
  }

  const bool selo = !Q_Parametros.IsEmpty() && Inteiro(Q_Parametros.FieldByName("UTILIZA_SELO_FISCAL").Value()) == 1;
  DBEditSeloFiscal->Visible = selo;
  DBEditSeloFiscal->Enabled = selo;
  LabelSeloFiscal->Visible = selo;
  if (selo) nota.FieldByName("SELO_FISCAL").EditMask = "0000000 0";

  const bool complemento = Inteiro(ValorConfig("VISUALIZA_NUMERO_COMPLEMENTO")) == 1;
  DBEditNumeroComplemento->Visible = complemento;
  LabelA->Visible = complemento;
  DBCheckNotaManual->Left = complemento ? DBEditNumeroComplemento->Left + DBEditNumeroComplemento->Width + 8
                                        : LabelA->Left;

  Q_Tributacao.Close();
  Q_Tributacao.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  Q_Tributacao.Open();
  nota.FieldByName("PLACA_VEICULO").EditMask = "aaa 9a99;0;_";
  const Variant calculo = ValorConfig("CALCULO_FATURAMENTO");
  DBCheckNotaManual->Visible = !calculo.IsNullOrEmpty() && calculo.AsString() == "METODO_A";

  AtivaDesativaTela(!Fechada(situacao));
  valida_cfop = Inteiro(nota.FieldByName("VALIDA_CFOP").Value());
  DBEditDesconto->Enabled = false;
  LabelDesconto->Enabled = false;
}

void TF_Nota_Avulsa_Detalhe::AtivaDesativaTela(bool Status) {
  b_conferir_nota->Caption = Status ? "Fec&har" : "&Reabrir";
  b_conferir_nota->Hint = Status ? "Efetua o Fechamento da Nota Fiscal" : "Reabri a Nota Fiscal";
  Fechar1->Caption = Status ? "Fecha&r" : "&Reabrir";
  // A transfer note keeps what the list allowed it.
  if (RestricaoTransferencia) return;
  HabilitaControles(*Panel1, Status);
  HabilitaControles(*PageControl1, Status);
}

void TF_Nota_Avulsa_Detalhe::SugereNumeroNota() {
  data::Query& nota = lista_.Q_Nota_Saida;
  if (nota.State() != data::DataSetState::dsEdit && nota.State() != data::DataSetState::dsInsert) return;
  if (Q_Parametros.IsEmpty() || Inteiro(Q_Parametros.FieldByName("CONTROLA_NUMERACAO_NOTA").Value()) != 1) return;
  const std::string serie = nota.FieldByName("SERIE").AsString();
  const std::string especie = nota.FieldByName("ESPECIE").AsString();
  if (serie == serie_inicial && especie == especie_inicial) {
    nota.FieldByName("NOTA_SAIDA").SetAsFloat(nota_inicial);
    return;
  }
  data::Query maior("Data_Base");
  maior.Name = "Q_MaiorNumero";
  maior.SQL.SetText(kSqlMaiorNumero);
  maior.ParamByName("EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  maior.ParamByName("ESPECIE").SetAsString(especie);
  maior.ParamByName("SERIE").SetAsString(serie);
  maior.Open();
  double proximo = maior.Fields(0).AsFloat() + 1;
  // Numbers ending in six zeros are skipped.
  if (proximo >= 1e6 && std::fmod(proximo, 1e6) == 0) proximo += 1;
  nota.FieldByName("NOTA_SAIDA").SetAsFloat(proximo);
}

// A failed save: nothing of it stays in the database and the user goes on typing.
void TF_Nota_Avulsa_Detalhe::Desfaz(data::Database& database) {
  if (database.InTransaction()) database.Rollback();
  if (MainTable->State() == data::DataSetState::dsBrowse && !MainTable->IsEmpty()) MainTable->Edit();
}

void TF_Nota_Avulsa_Detalhe::B_GravaClick(TObject* /*Sender*/) {
  data::Database& database = MainTable->GetDatabase();
  if (!database.InTransaction()) database.StartTransaction();
  try {
    if (MainTable->State() == data::DataSetState::dsEdit || MainTable->State() == data::DataSetState::dsInsert)
      MainTable->Post();
    MainTable->ApplyUpdates();
    OnCommit(false);
    database.Commit();
  } catch (const EAbort&) {
    Desfaz(database);
    throw;
  } catch (const std::exception& erro) {
    Desfaz(database);
    throw Exception(erro.what());
  }
  MainTable->CommitUpdates();
  Close();
}

}  // namespace korva::invoicing
