// The receivable detail's "Boleto" and "Serasa/PEFIN" tabs: the boleto files produced for the
// receivable with the buttons beside them (which of them the receivable allows, the view and the
// e-mail of the newest stored boleto, a new boleto through the boleto form, also over the list's
// batch, and the checks before a substitute or complementary one), and the receivable's
// negative-credit registration with the boleto it produced.
#include <fstream>
#include <memory>

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto_complementar.h"
#include "frame/billing_checks.h"
#include "frame/files/folders.h"
#include "frame/notify/f_notify.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

const char* const kSqlBoleto =
    "SELECT /*PRG #4049*/ TRB.ID_TITULO_RECEBER_BOLETO, TRB.SEQUENCIAL_TITULO_RECEBER, TRB.BOLETO_IMPRESSO, "
    "TRB.NOME_ARQUIVO, TRB.USUARIO_CRIACAO, TRB.DATA_CRIACAO, TRB.ORIGEM, TRB.VALOR_BOLETO, TRB.JUSTIFICATIVA, "
    "DECODE(TRB.ORIGEM, 'A', 'Faturamento', 'Manual') DESCRICAO_ORIGEM FROM KORVA_FIN.TITULO_RECEBER_BOLETO TRB "
    "WHERE TRB.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER ORDER BY TRB.DATA_CRIACAO DESC";

const char* const kSqlOrigemSerasa = R"(SELECT /*PRG #4049*/ T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER,
       I.DESCRICAO DESCRICAO_INDICE, E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM korva_fin.titulo_receber T
 INNER JOIN korva_fin.serasa_pefin_item_documento D ON D.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
 INNER JOIN korva_fin.serasa_pefin_item SI ON SI.ID_SERASA_PEFIN_ITEM = D.ID_SERASA_PEFIN_ITEM
        AND SI.INDICADOR_TIPO_COMUNICADO = 'B'
  LEFT JOIN korva_fin.indice I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN korva_fin.especie_titulo E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE D.ID_SERASA_PEFIN_ITEM IN (SELECT X.ID_SERASA_PEFIN_ITEM FROM korva_fin.serasa_pefin_item_documento X
                                   WHERE X.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)
 ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER)";

const char* const kSqlBoletoSerasa = R"(SELECT /*PRG #4049*/ SI.CODIGO_EMPRESA, SI.DATA_EMISSAO, SI.DATA_VENCIMENTO,
       SI.VALOR_BOLETO, SI.ID_ESPECIE_COBRANCA, SI.ID_SERASA_PEFIN_ITEM, SI.SEQUENCIAL_TITULO_GERADO,
       SI.NUMERO_TITULO, SI.NUMERO_TITULO_BANCO, SI.DATA_BASE,
       SP.DATA_FECHAMENTO, SP.USUARIO_FECHAMENTO, SP.NUMERO_REMESSA
  FROM korva_fin.serasa_pefin_item SI
  LEFT JOIN korva_fin.serasa_pefin SP ON SP.ID_SERASA_PEFIN = SI.ID_SERASA_PEFIN
 WHERE SI.INDICADOR_TIPO_COMUNICADO = 'B'
   AND SI.ID_SERASA_PEFIN_ITEM IN (SELECT D.ID_SERASA_PEFIN_ITEM FROM korva_fin.serasa_pefin_item_documento D
                                    WHERE D.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER))";

// The electronic note of the receivable and its situation.
const char* const kSqlSituacaoNota =
    "select /*PRG #4049*/ nf.situacao, nf.numero_documento from korva_fin.relacionamento_titulo_receber r, "
    "korva_mat.nota_saida ns, korva_nfe.nota_fiscal nf where r.sequencial_nota_saida = ns.sequencial_nota_saida "
    "and ns.id_nota_fiscal = nf.id_nota_fiscal and r.sequencial_titulo_receber = :sequencial_titulo_receber";

// A value-changing instruction of a receivable that already has a boleto file.
const char* const kSqlInstrucaoValor =
    "SELECT /*PRG #4049*/ IT.SEQUENCIAL_TITULO_RECEBER FROM korva_fin.instrucao_titulo IT, "
    "korva_fin.instrucao_cobranca IC WHERE IC.CODIGO_INSTRUCAO = IT.CODIGO_INSTRUCAO "
    "AND IC.CAMPO_MODIFICACAO = 'V' AND IC.TIPO_COMPLEMENTO = 'N' AND IC.ATUALIZA_TITULO = 1 "
    "AND IT.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber "
    "AND EXISTS (SELECT 1 FROM korva_fin.titulo_receber_boleto B "
    "WHERE B.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber)";

const char* const kSqlLimpaInconsistencias =
    "DELETE FROM korva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = :CHAVE";

// The number of the receivable's own current account.
const char* const kSqlContaTitulo =
    "select /*PRG #4049*/ c.numero_conta from korva_fin.conta_corrente c, korva_fin.titulo_receber t "
    "where c.sequencial_conta_corrente = t.sequencial_conta_corrente and t.sequencial_titulo_receber = :CHAVE";

// The conversion, from a substitute or complementary boleto, that the receivable came from.
const char* const kSqlVerificaConversao =
    "SELECT /*PRG #4049*/ sequencial_item_conversao FROM korva_fin.item_conversao_receber "
    "WHERE sequencial_titulo_destino = :sequencial_titulo_receber AND origem = 'B'";

// The receivable the bureau's package makes for a PEFIN item's boleto; committed by the block.
const char* const kSqlGeraBoletoPefin = R"(DECLARE
  sequencial_titulo_gerado FLOAT;
BEGIN
  BEGIN
    sequencial_titulo_gerado := korva_fin.pkg_serasa_pefin_item.gera_boleto_pefin(:p_id_serasa_pefin_item);
  END;
  COMMIT;
END;)";

// IN-list key of the receivables boleto generation builds boletos for.
constexpr int kClausulaBoleto = 10;

// 1 while the receivable carries the instruction that withdraws it from the bank.
const char* const kSqlRetiradaBanco =
    "SELECT /*PRG #4049*/ korva_fin.pkg_titulo_receber.possui_retirada_banco(:sequencial_titulo_receber) "
    "possui_retirada_banco FROM dual";

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsInsert || dataSet.State() == data::dsEdit;
}

TSpeedButton* Botao(TForm& form, TWinControl* painel, const char* nome, const char* caption) {
  TSpeedButton* botao = form.Add<TSpeedButton>(nome, painel);
  botao->Caption = caption;
  return botao;
}

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::construirBoleto() {
  TabBoleto = Add<TTabSheet>("TabBoleto", PageControl1);
  TabBoleto->Caption = "Boleto";
  qryTituloReceberBoleto.Name = "qryTituloReceberBoleto";
  qryTituloReceberBoleto.SQL.SetText(kSqlBoleto);
  qryTituloReceberBoleto.BeforeOpen = [this](data::DataSet&) {
    qryTituloReceberBoleto.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(Titulo().FieldByName("CHAVE").Value());
  };
  qryTituloReceberBoleto.AfterOpen = [](data::DataSet& d) { d.FieldByName("VALOR_BOLETO").DisplayFormat = ",0.00"; };
  DS_TituloReceberBoleto.SetDataSet(&qryTituloReceberBoleto);
  DBGridBoleto = Add<TDBGrid>("DBGridBoleto", TabBoleto);
  DBGridBoleto->SetDataSource(&DS_TituloReceberBoleto);
  DBGridBoleto->AddColumn("DESCRICAO_ORIGEM", "Origem");
  DBGridBoleto->AddColumn("DATA_CRIACAO", "Criação");
  DBGridBoleto->AddColumn("USUARIO_CRIACAO", "Usuário");
  DBGridBoleto->AddColumn("VALOR_BOLETO", "Valor Boleto");
  DBGridBoleto->AddColumn("JUSTIFICATIVA", "Justificativa");
  DBGridBoleto->ReadOnly = true;
  PanelBotoesBoleto = Add<TPanel>("PanelBotoesBoleto", TabBoleto);
  btnVisualizaBoleto = Botao(*this, PanelBotoesBoleto, "btnVisualizaBoleto", "Visualiza");
  btnEnvia = Botao(*this, PanelBotoesBoleto, "btnEnvia", "Envia");
  btnNovoBoleto = Botao(*this, PanelBotoesBoleto, "btnNovoBoleto", "Atualizar");
  btnSubstituirBoleto = Botao(*this, PanelBotoesBoleto, "btnSubstituirBoleto", "Substituir");
  btnComplementar = Botao(*this, PanelBotoesBoleto, "btnComplementar", "Complementar");
  btnVisualizaBoleto->OnClick = [this](TObject* s) { btnVisualizaBoletoClick(s); };
  btnEnvia->OnClick = [this](TObject* s) { btnEnviaClick(s); };
  btnNovoBoleto->OnClick = [this](TObject* s) { btnNovoBoletoClick(s); };
  btnSubstituirBoleto->OnClick = [this](TObject* s) { btnSubstituirBoletoClick(s); };
  btnComplementar->OnClick = [this](TObject* s) { btnComplementarClick(s); };

  TabSerasa = Add<TTabSheet>("TabSerasa", PageControl1);
  TabSerasa->Caption = "Serasa/PEFIN";
  Q_OrigemSerasa.Name = "Q_OrigemSerasa";
  Q_OrigemSerasa.SQL.SetText(kSqlOrigemSerasa);
  Q_OrigemSerasa.AfterOpen = [](data::DataSet& d) { d.FieldByName("VALOR").DisplayFormat = ",0.00"; };
  DS_OrigemSerasa.SetDataSet(&Q_OrigemSerasa);
  Q_BoletoSerasa.Name = "Q_BoletoSerasa";
  Q_BoletoSerasa.SQL.SetText(kSqlBoletoSerasa);
  Q_BoletoSerasa.AfterOpen = [](data::DataSet& d) { d.FieldByName("VALOR_BOLETO").DisplayFormat = ",0.00"; };
  DS_BoletoSerasa.SetDataSet(&Q_BoletoSerasa);
  DBGridOrigemSerasa = Add<TDBGrid>("DBGridOrigemSerasa", TabSerasa);
  DBGridOrigemSerasa->SetDataSource(&DS_OrigemSerasa);
  DBGridOrigemSerasa->AddColumn("CODIGO_EMPRESA", "Empresa");
  DBGridOrigemSerasa->AddColumn("SEQUENCIAL_TITULO_RECEBER", "Chave");
  DBGridOrigemSerasa->AddColumn("DESCRICAO_INDICE", "Índice");
  DBGridOrigemSerasa->AddColumn("CODIGO_ESPECIE", "Espécie");
  DBGridOrigemSerasa->AddColumn("NUMERO_TITULO", "Número Título");
  DBGridOrigemSerasa->AddColumn("DATA_VENCIMENTO", "Vencimento");
  DBGridOrigemSerasa->AddColumn("VALOR", "Valor");
  DBGridOrigemSerasa->ReadOnly = true;
  DBGridBoletoSerasa = Add<TDBGrid>("DBGridBoletoSerasa", TabSerasa);
  DBGridBoletoSerasa->SetDataSource(&DS_BoletoSerasa);
  DBGridBoletoSerasa->AddColumn("CODIGO_EMPRESA", "Empresa");
  DBGridBoletoSerasa->AddColumn("NUMERO_TITULO", "Número Título");
  DBGridBoletoSerasa->AddColumn("NUMERO_TITULO_BANCO", "Número Título Banco");
  DBGridBoletoSerasa->AddColumn("DATA_EMISSAO", "Emissão");
  DBGridBoletoSerasa->AddColumn("DATA_VENCIMENTO", "Vencimento");
  DBGridBoletoSerasa->AddColumn("VALOR_BOLETO", "Valor");
  DBGridBoletoSerasa->ReadOnly = true;
  btnVisualizaBoletoSerasa = Botao(*this, TabSerasa, "btnVisualizaBoletoSerasa", "Visualiza");
  btnVisualizaBoletoSerasa->Enabled = false;
  btnVisualizaBoletoSerasa->OnClick = [this](TObject* s) { btnVisualizaBoletoSerasaClick(s); };
}

void TF_Titulo_Receber_Novo_Detalhe::ReabreBoleto() {
  qryTituloReceberBoleto.Close();
  qryTituloReceberBoleto.Open();
}

void TF_Titulo_Receber_Novo_Detalhe::ReabreSerasa() {
  const Variant chave = Titulo().FieldByName("CHAVE").Value();
  for (data::Query* consulta : {&Q_OrigemSerasa, &Q_BoletoSerasa}) {
    consulta->Close();
    consulta->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(chave);
    consulta->Open();
  }
  btnVisualizaBoletoSerasa->Enabled = !Q_BoletoSerasa.IsEmpty();
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesBoleto() {
  data::Query& titulo = Titulo();
  const Variant metodo = ValorConfig("calculo_faturamento");
  const bool metodoA = !metodo.IsNullOrEmpty() && UpperCase(metodo.AsString()) == "METODO_A";
  const Variant tipo = titulo.FieldByName("ID_ESPECIE_COBRANCA").IsNull()
                           ? Variant::Null()
                           : BuscaValor("korva_fin.especie_cobranca", "tipo", "id_especie_cobranca", "",
                                        titulo.FieldByName("ID_ESPECIE_COBRANCA").Value());
  const bool cobranca = !tipo.IsNullOrEmpty() && tipo.AsString() == "CO";
  const bool habilita = (!titulo.FieldByName("ID_ESPECIE_COBRANCA").IsNull() &&
                         titulo.FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull() && metodoA) ||
                        cobranca || titulo.FieldByName("ORIGEM").AsString() == "F";
  for (TSpeedButton* botao : {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar})
    botao->Enabled = habilita;
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double p_sequencial_titulo_receber) {
  data::Query nota;
  nota.Name = "Q_SituacaoNota";
  nota.SQL.SetText(kSqlSituacaoNota);
  nota.ParamByName("sequencial_titulo_receber").SetAsFloat(p_sequencial_titulo_receber);
  nota.Open();
  if (nota.IsEmpty() || nota.FieldByName("SITUACAO").AsString() == "A") return;
  const std::string texto =
      "Só é possível visualizar o boleto se a Nota Fiscal " + nota.FieldByName("NUMERO_DOCUMENTO").AsString() +
      " estiver Autorizada!";
  if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(texto);
  MessageDlg(texto + " Por favor, verifique!", mtError, {mbOK});
  Abort();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(TObject* /*Sender*/) {
  ImpressaoBoletoPelaTelaTituloReceber = false;
  if (!btnVisualizaBoleto->Enabled) return;
  data::Query& titulo = Titulo();
  if (qryTituloReceberBoleto.Active() && !qryTituloReceberBoleto.IsEmpty()) {
    const double chave = titulo.FieldByName("CHAVE").AsFloat();
    VerificaSituacaoNota(chave);
    auto* impressao = CreateOwned<edoc::TF_eDocImpressaoBoleto>(*this);
    try {
      impressao->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
      impressao->Empresa = titulo.FieldByName("CODIGO_EMPRESA").AsFloat();
      impressao->ImprimeBoletoGerado(chave, true);
    } catch (...) {
      impressao->Free();
      throw;
    }
    impressao->Free();
    return;
  }
  if (MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", mtWarning, {mbYes, mbNo}) == mrYes)
    btnNovoBoletoClick(btnNovoBoleto);
}

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (EmEdicao(titulo)) {
    Grava();
    titulo.Edit();
  }
  if (!btnNovoBoleto->Enabled) return;
  if (ImpressaoBoletoPelaTelaTituloReceber) {
    AtualizarLote();
    return;
  }
  VerificaSituacaoNota(titulo.FieldByName("CHAVE").AsFloat());
  if (Q_Baixa.Active() && !Q_Baixa.IsEmpty()) {
    MessageDlg("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a "
               "opção Complementar!",
               mtInformation, {mbOK});
    return;
  }
  data::Query instrucao;
  instrucao.Name = "Q_InstrucaoValor";
  instrucao.SQL.SetText(kSqlInstrucaoValor);
  instrucao.ParamByName("sequencial_titulo_receber").SetValue(titulo.FieldByName("CHAVE").Value());
  instrucao.Open();
  if (!instrucao.IsEmpty()) {
    MessageDlg("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a "
               "opção Substituir ou Complementar!",
               mtInformation, {mbOK});
    return;
  }
  const data::Field& correspondente = titulo.FieldByName("SEQ_CONTA_CORRESPONDENTE");
  const double conta = correspondente.IsNull() ? titulo.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat()
                                               : correspondente.AsFloat();
  if (!BoletoHomologado(titulo.FieldByName("NUMERO_CONTA").AsString(), true, conta,
                        titulo.FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
    return;
  // The base date, justification and value of the new boleto are asked by the boleto form.
  auto* boleto = CreateOwned<TF_Titulo_Receber_Novo_Detalhe_Boleto>(*this, lista_);
  bool gerado = false;
  try {
    boleto->setSequencialTitulo(titulo.FieldByName("CHAVE").AsFloat());
    boleto->habilitaOpcaoValorDocumento(Q_ParametrosVenda.Active() && !Q_ParametrosVenda.IsEmpty() &&
                                        Q_ParametrosVenda.FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1);
    boleto->ShowModal();
    gerado = boleto->getNovoBoletoGerado();
  } catch (...) {
    boleto->Free();
    throw;
  }
  boleto->Free();
  if (gerado) ReabreBoleto();
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizarLote() {
  data::Query& titulos = Titulo();
  titulos.DisableControls();
  auto* boleto = CreateOwned<TF_Titulo_Receber_Novo_Detalhe_Boleto>(*this, lista_);
  const auto encerra = [&] {
    boleto->Free();
    titulos.EnableControls();
  };
  try {
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
      if (titulos.FieldByName("check").AsInteger() != 1 || titulos.FieldByName("QTDE_BOLETOS").AsInteger() != 0)
        continue;
      const double chave = titulos.FieldByName("CHAVE").AsFloat();
      data::Query limpa;
      limpa.Name = "Q_LimpaInconsistencias";
      limpa.SQL.SetText(kSqlLimpaInconsistencias);
      limpa.ParamByName("CHAVE").SetAsFloat(chave);
      limpa.ExecSQL();
      if (titulos.FieldByName("TIPO_COBRANCA").AsString() != "CO") {
        lista_.InsereInconsistencia(
            "Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!", chave);
        continue;
      }
      if (!titulos.FieldByName("DATA_BAIXA").IsNull()) {
        lista_.InsereInconsistencia("Não é permitido gerar boleto de títulos liquidados!", chave);
        continue;
      }
      bool falhou = false;
      try {
        VerificaSituacaoNota(chave);
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& erro) {
        lista_.InsereInconsistencia(erro.what(), chave);
        falhou = true;
      }
      // These two stop the whole batch: the receivable needs another kind of boleto.
      ReabreBaixa();
      if (!Q_Baixa.IsEmpty())
        throw Exception("Operação não permitida porque o título já possui histórico de recebimento. Por favor "
                        "utilize a opção Complementar!");
      data::Query instrucao;
      instrucao.Name = "Q_InstrucaoValor";
      instrucao.SQL.SetText(kSqlInstrucaoValor);
      instrucao.ParamByName("sequencial_titulo_receber").SetAsFloat(chave);
      instrucao.Open();
      if (!instrucao.IsEmpty())
        throw Exception("Operação não permitida porque o valor original do título já foi modificado. Por favor "
                        "utilize a opção Substituir ou Complementar!");
      const double contaTitulo = titulos.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
      if (contaTitulo <= 0) {
        lista_.InsereInconsistencia("Não foi informado a Conta Corrente no Título a Receber!", chave);
        falhou = true;
        vErroHomologacao = false;
      } else {
        const data::Field& correspondente = titulos.FieldByName("SEQ_CONTA_CORRESPONDENTE");
        const double conta = correspondente.IsNull() ? contaTitulo : correspondente.AsFloat();
        const double especie = titulos.FieldByName("ID_ESPECIE_COBRANCA").AsFloat();
        if (!BoletoHomologado(titulos.FieldByName("NUMERO_CONTA").AsString(), false, conta, especie)) {
          falhou = true;
          vErroHomologacao = true;
          const Variant numero = ValorSQL(kSqlContaTitulo, {{"CHAVE", Variant(chave)}});
          lista_.InsereInconsistencia("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" " +
                                          (numero.IsNullOrEmpty() ? std::string() : numero.AsString()) +
                                          " \", espécie de cobrança " + FormatFloat("00000", especie) +
                                          " e não será possível a emissão do boleto, por favor, contacte o "
                                          "administrador do sistema!",
                                      chave);
        }
      }
      if (falhou) continue;
      try {
        boleto->ImpressaoBoletoPelaTelaTituloReceber = true;
        boleto->setSequencialTitulo(chave);
        if (!vMostrouTelaImpressaoBoleto) {
          vMostrouTelaImpressaoBoleto = true;
          boleto->HabilitaDesabilitaComponentes(lista_.BoletosNovos > 0);
          boleto->ShowModal();
        } else {
          // The answers given for the first receivable serve the others.
          boleto->edtDataBase->SetDate(lista_.ImpressaoBoletoDataBase);
          boleto->mmJustificativa->Lines.SetText(lista_.ImpressaoBoletoJustificativa);
          boleto->rdgValorDocumento->SetItemIndex(lista_.ImpressaoBoletoValorDocumento);
          if (lista_.ImprimeVisualiza != "V") {
            boleto->B_ImprimeClick(boleto->B_Imprime);
          } else {
            boleto->B_VisualizaClick(boleto->B_Visualiza);
          }
        }
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& erro) {
        lista_.InsereInconsistencia(erro.what(), chave);
      }
    }
  } catch (...) {
    encerra();
    throw;
  }
  encerra();
}

void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick(TObject* /*Sender*/) {
  if (!btnEnvia->Enabled) return;
  if (!qryTituloReceberBoleto.Active() || qryTituloReceberBoleto.IsEmpty()) {
    if (MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", mtWarning, {mbYes, mbNo}) == mrYes)
      btnNovoBoletoClick(btnNovoBoleto);
    return;
  }
  if (MessageDlg("Deseja Gerar Notificação para o Título Selecionado?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  data::Query& titulo = Titulo();
  // The newest boleto, written under its name into the temporary folder (a stored name that is
  // not a plain file name gets the receivable's own).
  qryTituloReceberBoleto.First();
  std::string nome = Trim(qryTituloReceberBoleto.FieldByName("NOME_ARQUIVO").AsString());
  std::string caminho;
  try {
    caminho = os::SafeJoin(PastaTemporaria(), nome);
  } catch (const Exception&) {
    nome = "boleto_" + titulo.FieldByName("CHAVE").AsString() + ".pdf";
    caminho = os::SafeJoin(PastaTemporaria(), nome);
  }
  {
    const Bytes conteudo = qryTituloReceberBoleto.FieldByName("BOLETO_IMPRESSO").AsBytes();
    WriteWholeFile(caminho, std::string_view(reinterpret_cast<const char*>(conteudo.data()), conteudo.size()),
                   "Não foi possível gravar o arquivo " + caminho + ".");
  }
  auto* notificacao = CreateOwned<TF_Notify>(*this);
  try {
    auto entidade = std::make_shared<TEntidade>();
    entidade->idEntidade = Variant(titulo.FieldByName("ID_ENTIDADE").AsString());
    const auto campo = [&titulo](const char* nome) { return titulo.FieldByName(nome).Value(); };
    const Variant vazio = Variant("");
    for (const auto& [variavel, valor] : std::initializer_list<std::pair<const char*, Variant>>{
             {"<EMPRESA_CNPJ>", campo("EMPRESA_CNPJ")},
             {"<EMPRESA_RAZAO_SOCIAL>", campo("EMPRESA_RAZAO_SOCIAL")},
             {"<EMPRESA_ENDERECO>", campo("EMPRESA_ENDERECO")},
             {"<EMPRESA_CEP>", campo("EMPRESA_CEP")},
             {"<EMPRESA_UF>", campo("EMPRESA_UF")},
             {"<EMPRESA_CIDADE>", campo("EMPRESA_CIDADE")},
             {"<LISTA_ANEXO>", Variant(nome)},
             {"<CLIENTE_CNPJ>", campo("CLIENTE_CNPJ")},
             {"<CLIENTE_RAZAO_SOCIAL>", campo("RAZAO_SOCIAL_CLIENTE")},
             {"<CLIENTE_LISTA_ATRASADOS>", vazio},
             {"<CLIENTE_TOTAL_ATRASADOS>", vazio},
             {"<CLIENTE_LISTA_VENCER>", vazio},
             {"<CLIENTE_TOTAL_VENCER>", vazio},
             {"<CLIENTE_LISTA_ABERTOS>", vazio},
             {"<CLIENTE_TOTAL_ABERTOS>", vazio},
             {"<CLIENTE_LIMITE_CREDITO>", vazio},
             {"<CLIENTE_SALDO_LIMITE_CREDITO>", vazio},
             {"<DATA_REMESSA>", vazio},
             {"<CONTA_REMESSA>", vazio},
             {"<AGENCIA_REMESSA>", vazio},
             {"<CLIENTE_TITULOS_VENCIMENTO_DIA>", vazio},
             {"<RAZAO_SOCIAL_REPRESENTANTE>", campo("RAZAO_SOCIAL_REPRESENTANTE")},
             {"<TITULO_NUMERO_NOTA>", campo("NOTA_SAIDA")},
             {"<TITULO_DATA_VENCIMENTO>", Variant(titulo.FieldByName("DATA_VENCIMENTO").DisplayText())},
         })
      entidade->adicionarTag(Variant(variavel), valor.IsNull() ? vazio : valor);
    StringList entidades;
    entidades.AddObject(entidade->idEntidade.AsString(), entidade);
    notificacao->gerenciarNotificacoes(1, "KORVA_VEN.ENTIDADE", entidades,
                                       titulo.FieldByName("CODIGO_EMPRESA").AsFloat(), true);
    TAnexo anexo;
    anexo.caminhoArquivo = Variant(caminho);
    anexo.nomeArquivo = Variant(nome);
    anexo.tamanhoArquivo = Variant(notificacao->getTamanhoArquivoFormatado(caminho));
    notificacao->adicionarAnexo(anexo, 0);
    if (Q_Parametro.Active() && !Q_Parametro.IsEmpty() && Q_Parametro.FieldByName("ENVIAR_EMAIL_BOLETO").AsInteger() == 1) {
      const Variant texto = Q_Parametro.FieldByName("ID_AUTO_TEXTO").Value();
      const Variant assunto = BuscaValor("korva.auto_texto", "assunto", "id_auto_texto", "id_processo_notificacao = 1", texto);
      const Variant mensagem =
          BuscaValor("korva.auto_texto", "mensagem", "id_auto_texto", "id_processo_notificacao = 1", texto);
      notificacao->edtAssunto->SetText(assunto.IsNullOrEmpty() ? std::string() : assunto.AsString());
      notificacao->memMensagem->Lines.Add(mensagem.IsNullOrEmpty() ? std::string() : mensagem.AsString());
    }
    notificacao->ShowModal();
  } catch (...) {
    notificacao->Free();
    throw;
  }
  notificacao->Free();
}

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(TObject* /*Sender*/) {
  if (!btnSubstituirBoleto->Enabled) return;
  BoletoConvertido(true);
}

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(TObject* /*Sender*/) {
  if (!btnComplementar->Enabled) return;
  BoletoConvertido(false);
}

void TF_Titulo_Receber_Novo_Detalhe::BoletoConvertido(bool substituto) {
  data::Query& titulo = Titulo();
  if (!qryTituloReceberBoleto.Active() || qryTituloReceberBoleto.IsEmpty()) {
    MessageDlg("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!", mtInformation,
               {mbOK});
    return;
  }
  const Variant chave = titulo.FieldByName("CHAVE").Value();
  VerificaSituacaoNota(chave.AsDouble());
  // A receivable that itself came from a substitute or complementary boleto gets neither again.
  if (!ValorSQL(kSqlVerificaConversao, {{"sequencial_titulo_receber", chave}}).IsNullOrEmpty()) {
    MessageDlg(std::string("Não é permitido gerar um Boleto ") + (substituto ? "Substituto" : "Complementar") +
                   " de um Título que foi originado de um Boleto Substituto ou Complementar! ",
               mtError, {mbOK});
    Abort();
  }
  const Variant retirada = ValorSQL(kSqlRetiradaBanco, {{"sequencial_titulo_receber", chave}});
  const double possuiRetirada = retirada.IsNullOrEmpty() ? 0 : retirada.AsDouble();
  const bool recebido = Q_Baixa.Active() && !Q_Baixa.IsEmpty();
  if (substituto && recebido) {
    MessageDlg("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a "
               "opção Complementar!",
               mtInformation, {mbOK});
    return;
  }
  if (!substituto && !recebido) {
    MessageDlg("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a "
               "opção Substituir!",
               mtInformation, {mbOK});
    return;
  }
  const double atualizado = titulo.FieldByName("VALOR_ATUALIZADO").AsFloat();
  if (possuiRetirada == 1 && atualizado > 0) {
    AbreBoletoComplementar(substituto);
    return;
  }
  const std::string instrucao = Q_ParametrosVenda.Active() && !Q_ParametrosVenda.IsEmpty()
                                    ? Q_ParametrosVenda.FieldByName("CODIGO_INSTRUCAO_CANCELAMENTO").AsString()
                                    : std::string();
  if (!substituto) {
    MessageDlg("Operação não permitida! O título não possui a instrução (" + instrucao +
                   ") de retirada do banco, ou já está baixado. Por favor verifique!",
               mtInformation, {mbOK});
  } else if (possuiRetirada == 0) {
    MessageDlg("Operação não permitida! O título não possui a instrução (" + instrucao +
                   ") de retirada do banco. Por favor verifique!",
               mtInformation, {mbOK});
  } else if (atualizado == 0) {
    MessageDlg("Operação não permitida porque o título já foi baixado. Por favor verifique!", mtInformation, {mbOK});
  }
}

void TF_Titulo_Receber_Novo_Detalhe::AbreBoletoComplementar(bool substituto) {
  // The new receivable and its boleto are made by the conversion form.
  auto* conversao = CreateOwned<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(*this, lista_);
  // The receivable's open value after the conversion, and the detail shown again.
  const auto atualiza = [this] {
    data::Query& titulo = Titulo();
    if (!EmEdicao(titulo)) titulo.Edit();
    titulo.FieldByName("VALOR_ABERTO")
        .SetValue(BuscaValor("KORVA_FIN.TITULO_RECEBER", "KORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(Sequencial_Titulo_Receber)",
                             "Sequencial_Titulo_Receber", "", titulo.FieldByName("CHAVE").Value()));
    if (OnShow) OnShow(this);
  };
  try {
    if (substituto) conversao->Caption = "Título a Receber Detalhe - Boleto Substituto";
    conversao->v_origem_processo = substituto ? "S" : "C";
    conversao->ShowModal();
  } catch (...) {
    conversao->Free();
    if (substituto) atualiza();
    throw;
  }
  conversao->Free();
  atualiza();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(TObject* /*Sender*/) {
  if (!btnVisualizaBoletoSerasa->Enabled || Q_BoletoSerasa.IsEmpty()) return;
  if (Q_BoletoSerasa.FieldByName("DATA_FECHAMENTO").IsNull() &&
      Q_BoletoSerasa.FieldByName("USUARIO_FECHAMENTO").IsNull()) {
    MessageDlg("Atenção! Não é possivel visualizar o boleto pois a remessa " +
                   Q_BoletoSerasa.FieldByName("NUMERO_REMESSA").AsString() +
                   " ainda não foi fechada. Por favor, verifique!",
               mtError, {mbOK});
    Abort();
  }
  data::Database& banco = Q_BoletoSerasa.GetDatabase();
  if (!banco.InTransaction()) banco.StartTransaction();
  try {
    // The bureau's package makes a receivable for the item's boleto and commits it.
    data::Query gera;
    gera.Name = "Q_GeraBoletoPefin";
    gera.SQL.SetText(kSqlGeraBoletoPefin);
    gera.ParamByName("p_id_serasa_pefin_item").SetValue(Q_BoletoSerasa.FieldByName("ID_SERASA_PEFIN_ITEM").Value());
    gera.ExecSQL();
    const Variant item = Q_BoletoSerasa.FieldByName("ID_SERASA_PEFIN_ITEM").Value();
    ReabreSerasa();
    Q_BoletoSerasa.Locate("ID_SERASA_PEFIN_ITEM", item);
    const Variant gerado = Q_BoletoSerasa.FieldByName("SEQUENCIAL_TITULO_GERADO").Value();
    LimpaClausulaIn(kClausulaBoleto);
    InsereClausulaIn(kClausulaBoleto, gerado);
    auto* impressao = CreateOwned<edoc::TF_eDocImpressaoBoleto>(*this);
    try {
      impressao->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
      impressao->ID_SERASA_PEFIN_ITEM = item.AsDouble();
      impressao->Imprimir = 0;
      impressao->Empresa = Titulo().FieldByName("CODIGO_EMPRESA").AsFloat();
      impressao->GerarBoleto("M", "N", 0, Q_BoletoSerasa.FieldByName("DATA_BASE").AsDateTime(), "", true, true, false);
    } catch (...) {
      impressao->Free();
      throw;
    }
    impressao->Free();
    // The receivable only carried the boleto: it goes, and the item lets it go.
    data::Query exclui;
    exclui.Name = "Q_ExcluiTituloGerado";
    exclui.SQL.SetText("DELETE /*PRG #4049*/ FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :TITULO");
    exclui.ParamByName("TITULO").SetValue(gerado);
    exclui.ExecSQL();
    data::Query desvincula;
    desvincula.Name = "Q_DesvinculaTituloGerado";
    desvincula.SQL.SetText("UPDATE /*PRG #4049*/ korva_fin.serasa_pefin_item SET sequencial_titulo_gerado = NULL "
                           "WHERE id_serasa_pefin_item = :ITEM");
    desvincula.ParamByName("ITEM").SetValue(item);
    desvincula.ExecSQL();
    if (banco.InTransaction()) banco.Commit();
  } catch (...) {
    if (banco.InTransaction()) banco.Rollback();
    throw;
  }
}

}  // namespace korva::finance
