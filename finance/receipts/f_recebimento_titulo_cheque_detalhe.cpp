#include "finance/receipts/f_recebimento_titulo_cheque_detalhe.h"

#include <stdexcept>

#include "finance/receipts/f_configura_leitor.h"
#include "finance/receipts/parametros_leitor.h"
#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receipts/f_recebimento_titulo_cheque.h"
#include "finance/receipts/leitura_cmc7.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/korva_session_facts.h"
#include "frame/search/pesquisa_global.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

bool EmEdicao(const data::DataSet& linha) { return linha.State() == data::dsEdit || linha.State() == data::dsInsert; }

}  // namespace

KORVA_REGISTER_FORM_WITH(TF_Recebimento_Titulo_Cheque_Detalhe, TF_Recebimento_Titulo_Cheque);

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TComponent* owner, TF_Recebimento_Titulo& tela,
                                                                           TF_Recebimento_Titulo_Cheque& dialogo)
    : TF_DetailGrid2(owner), tela_(tela), dialogo_(dialogo) {
  Caption = "Detalhe Recebimento Cheque";
  Height = 350;
  DBEdit1 = Campo("DBEdit1", "CODIGO_BANCO", "Banco");
  b_banco = Add<TSpeedButton>("b_banco");
  DBText_Banco = Add<TDBText>("DBText_Banco");
  DBText_Banco->SetDataSource(&tela_.DS_Cheque_Pre);
  DBText_Banco->SetDataField("BANCO");
  DBEdit7 = Campo("DBEdit7", "CODIGO_AGENCIA", "Agência");
  DBEdit2 = Campo("DBEdit2", "NUMERO_CONTA", "Conta");
  DBEdit3 = Campo("DBEdit3", "NUMERO_CHEQUE", "Cheque");
  DBEdit9 = Campo("DBEdit9", "VALOR", "Valor");
  DBEdit5 = Campo("DBEdit5", "PORTADOR", "Portador");
  DBEdit12 = Campo("DBEdit12", "CODIGO_ESPECIE", "Espécie");
  B_Especie = Add<TSpeedButton>("B_Especie");
  DBText_Especie = Add<TDBText>("DBText_Especie");
  DBText_Especie->SetDataSource(&tela_.DS_Cheque_Pre);
  DBText_Especie->SetDataField("DESCRICAO_ESPECIE");
  DBEdit4 = Campo("DBEdit4", "CODIGO_BARRA", "Código Barra");
  B_CodigoBarra = Add<TSpeedButton>("B_CodigoBarra");
  DBDateEdit1 = Campo("DBDateEdit1", "VENCIMENTO_ORIGINAL", "Vencimento Original");
  DBDateEdit2 = Campo("DBDateEdit2", "VENCIMENTO", "Vencimento");
  DBEdit_Cliente = Campo("DBEdit_Cliente", "CODIGO_CLIENTE", "Cliente");
  DBEdit_Cliente->ReadOnly = true;
  LabelCliente = Add<TLabel>("LabelCliente");
  LabelEmpenho = Add<TLabel>("LabelEmpenho");
  LabelEmpenho->Caption = "Empenho";
  LabelEmpenho->OtherCaptions = {"Empenho", "Conta Contábil"};
  DBEdit_Empenho = Campo("DBEdit_Empenho", "CODIGO_EMPENHO", "");
  DBEdit_Empenho->ReadOnly = true;
  LabelNomeEmpenho = Add<TLabel>("LabelNomeEmpenho");
  B_Porta = AddToolbarButton(*this, ToolBar1, "B_Porta", "Configurar");
  ComLed1 = Add<TPanel>("ComLed1");
  ComLed1->Hint = "Leitor Desativado";
  ComLed1->ShowHint = true;
  TimerLeitor = Add<TTimer>("TimerLeitor");
  TimerLeitor->Interval = 100;

  Q_ParametroPerifericos.Name = "Q_ParametroPerifericos";
  Q_ParametroPerifericos.SQL.SetText(
      "SELECT /*PRG# 6018*/ TIPO_LEITOR, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR,\n"
      "  PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR\n"
      "FROM korva_pcp.parametro_balanca WHERE codigo_empresa = :codigo_empresa AND estacao = :estacao");
  // The design values of the port.
  os::SerialSettings& porta = ComPort.Settings();
  porta.port = "COM2";
  porta.baudRate = 2400;
  porta.dataBits = 7;
  porta.parity = os::Parity::None;
  porta.stopBits = os::StopBits::One;
  porta.flowControl = os::FlowControl::None;
  ComPort.OnConnectionChange = [this](bool conectado) { Ligado(conectado); };

  b_banco->OnClick = [this](TObject*) {
    Pesquisa(DBEdit1, "SELECT Nome \"Banco\", Codigo_Banco \"Código\" FROM korva_fin.banco WHERE nome LIKE :wordsearch ESCAPE '\\'", 2,
             true);
  };
  B_Especie->OnClick = [this](TObject*) {
    Pesquisa(DBEdit12,
             "SELECT Descricao \"Descrição\", Codigo_Especie \"Código\" FROM korva_fin.especie_titulo ORDER BY Descricao",
             2, false);
  };
  DBEdit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && b_banco->Enabled) b_banco->Click();
  };
  DBEdit12->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3 && B_Especie->Enabled) B_Especie->Click();
  };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  B_CodigoBarra->OnClick = [this](TObject* s) { B_CodigoBarraClick(s); };
  DBDateEdit1->OnExit = [this](TObject* s) { DBDateEdit1Exit(s); };
  DBDateEdit2->OnExit = [this](TObject* s) { DBDateEdit2Exit(s); };
  B_Porta->OnClick = [this](TObject* s) { B_PortaClick(s); };
  TimerLeitor->OnTimer = [this](TObject* s) { TimerLeitorTimer(s); };
  FirstTabField = DBEdit1;
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() {
  ComPort.OnConnectionChange = nullptr;
  ComPort.Close();
}

TDBEdit* TF_Recebimento_Titulo_Cheque_Detalhe::Campo(const std::string& name, const std::string& field,
                                                     const std::string& caption) {
  if (!caption.empty()) Add<TLabel>("Label_" + name)->Caption = caption;
  TDBEdit* edit = Add<TDBEdit>(name);
  edit->SetDataSource(&tela_.DS_Cheque_Pre);
  edit->SetDataField(field);
  return edit;
}

data::DataSet& TF_Recebimento_Titulo_Cheque_Detalhe::Cheque() const { return tela_.Q_Cheque_Pre; }

void TF_Recebimento_Titulo_Cheque_Detalhe::Pesquisa(TDBEdit* edit, const std::string& sql, int resultado, bool palavra) {
  if (edit->CanFocus()) edit->SetFocus();
  F_PesquisaGlobal->Query.SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNull()) return;
  if (!EmEdicao(Cheque())) Cheque().Edit();
  Cheque().FieldByName(edit->DataField()).SetValue(escolhido);
  if (edit->OnExit) edit->OnExit(edit);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::Ligado(bool conectado) {
  ComLed1->Hint = conectado ? "Leitor Ativado" : "Leitor Desativado";
  ComLed1->Color = conectado ? clLime : clGreen;
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(TObject* Sender) {
  FirstTabField = DBEdit1;
  const Variant unificado = ValorConfig("plano_contas_unificado");
  LabelEmpenho->Caption = !unificado.IsNullOrEmpty() && unificado.AsInteger() != 0 ? "Conta Contábil" : "Empenho";
  data::DataSet& cheque = Cheque();
  data::DataSet& titulos = tela_.Q_Recebimento_Titulo;
  const bool novo = dialogo_.operacao == "N";
  if (novo && cheque.State() == data::dsInsert) {
    cheque.FieldByName("CODIGO_CLIENTE").SetValue(titulos.FieldByName("CODIGO_CLIENTE").Value());
    cheque.FieldByName("CODIGO_EMPENHO").SetValue(titulos.FieldByName("CODIGO_EMPENHO").Value());
    cheque.FieldByName("NUMERO_COBRANCA").SetAsFloat(0);
    if (mostra_valor) {
      double total = 0;
      const data::Bookmark atual = titulos.GetBookmark();
      for (titulos.First(); !titulos.Eof(); titulos.Next()) total += titulos.FieldByName("VALOR_LIQUIDO").AsFloat();
      titulos.GotoBookmark(atual);
      cheque.FieldByName("VALOR").SetAsFloat(total);
    }
  }
  LabelNomeEmpenho->Caption =
      Texto(BuscaValor("korva_ger.empenho", "descricao", "codigo_empenho", "", cheque.FieldByName("CODIGO_EMPENHO").Value()));
  LabelCliente->Caption =
      Texto(BuscaValor("korva_fin.cliente", "razao_social", "codigo_cliente", "", cheque.FieldByName("CODIGO_CLIENTE").Value()));

  // One side: several titles take a single cheque.
  if (titulos.RecordCount() < 2 || tela_.v_total_cheques_inserido == 0) {
    dialogo_.SpeedButton1->Enabled = true;
    B_Novo->Enabled = true;
  } else if (novo && cheque.State() == data::dsInsert) {
    cheque.Cancel();
    dialogo_.SpeedButton1->Enabled = false;
    Close();
    return;
  } else {
    B_Novo->Enabled = false;
  }
  // The cheque is written in the save's own short transaction (the frame's Grava): none is held
  // while the clerk reads and types it.

  const Variant leitor = ValorConfig("utiliza_leitor_cheque");
  utiliza_leitor_cheque = leitor.IsNullOrEmpty() ? 0 : leitor.AsInteger();
  const bool comLeitor = utiliza_leitor_cheque == 1;
  B_Porta->Visible = comLeitor;
  ComLed1->Visible = comLeitor;
  for (TDBEdit* campo : {DBEdit1, DBEdit7, DBEdit2, DBEdit3}) {
    campo->ReadOnly = comLeitor;
    campo->Color = comLeitor ? clBtnFace : clWindow;
  }
  b_banco->Enabled = !comLeitor;
  bool barraEditavel = false;
  if (comLeitor) {
    barraEditavel = !ConfiguraLeitor() || Tipo_Leitor == "L";
  }
  DBEdit4->ReadOnly = !barraEditavel;
  DBEdit4->Color = barraEditavel ? clWindow : clBtnFace;
  B_CodigoBarra->Enabled = comLeitor && !barraEditavel;
  TF_DetailGrid2::FormShow(Sender);
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
}

bool TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor() {
  try {
    Q_ParametroPerifericos.Close();
    Q_ParametroPerifericos.ParamByName("codigo_empresa").SetValue(EmpresaAtual());
    Q_ParametroPerifericos.ParamByName("estacao").SetAsString(UpperCase(NomeEstacao()));
    Q_ParametroPerifericos.Open();
    Tipo_Leitor = Q_ParametroPerifericos.IsEmpty() ? "" : Trim(Q_ParametroPerifericos.FieldByName("TIPO_LEITOR").AsString());
    if (Q_ParametroPerifericos.IsEmpty() || Tipo_Leitor != "S") return true;
    if (ComPort.Connected()) ComPort.Close();
    AplicaParametrosLeitor(Q_ParametroPerifericos, ComPort.Settings());
    ComDataPacket1.Reset();
    ComPort.Open();
    return true;
  } catch (const std::exception&) {
    MessageDlg("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
               "parâmetros ou no botão \"Leitor\" desta Tela!",
               mtError, {mbOK});
    return false;
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(TObject* /*Sender*/) {
  // Errors of the port are left to the lamp: the clerk may still type the cheque.
  try {
    if (ComPort.Connected()) ComPort.Close();
    Owned<TF_Configura_Leitor> configura(CreateOwned<TF_Configura_Leitor>(*this, ComPort.Settings()));
    configura->ShowModal();
    if (!ComPort.Connected()) ComPort.Open();
  } catch (const Exception&) {
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::TimerLeitorTimer(TObject* /*Sender*/) {
  // A reader that fails (unplugged while connected) closes its port as the read fails: its
  // failure is reported once and nothing is read until the port is opened again.
  if (!ComPort.Connected()) return;
  const std::vector<std::string> pacotes = ComDataPacket1.Feed(ComPort.Read(std::chrono::milliseconds(0)));
  // Packets count only while the editor is on screen.
  if (!Visible) return;
  for (const std::string& pacote : pacotes) LeCheque(pacote);
}

bool TF_Recebimento_Titulo_Cheque_Detalhe::LeCheque(const std::string& texto) {
  try {
    // A line that is no CMC-7 line, or whose check digits do not match, is refused before
    // anything of it is written: a misread line never names another bank, branch or account.
    const std::optional<LeituraCMC7> leitura = LeLinhaCMC7(texto);
    if (!leitura) {
      const std::string linha = LinhaCMC7(texto);
      MessageDlg(linha.size() == kTamanhoCMC7 && linha.find_first_not_of("0123456789") == std::string::npos
                     ? "Erro na leitura do cheque!\rOs dígitos verificadores da linha CMC-7 não conferem: leia o "
                       "cheque novamente ou confira a linha digitada."
                     : "Erro na leitura do cheque!",
                 mtError, {mbOK});
      return false;
    }
    data::DataSet& cheque = Cheque();
    if (!EmEdicao(cheque)) cheque.Edit();
    cheque.FieldByName("CODIGO_BANCO").SetAsString(leitura->banco);
    DBEdit1Exit(DBEdit1);
    cheque.FieldByName("CODIGO_AGENCIA").SetAsString(leitura->agencia);
    cheque.FieldByName("NUMERO_CHEQUE").SetAsString(leitura->cheque);
    cheque.FieldByName("NUMERO_CONTA").SetAsString(leitura->conta);
    cheque.FieldByName("CODIGO_BARRA").SetAsString(leitura->linha);
    if (DBDateEdit1->Enabled && DBDateEdit1->CanFocus()) DBDateEdit1->SetFocus();
  } catch (const std::exception&) {
    MessageDlg("Erro na leitura do cheque!", mtError, {mbOK});
    return false;
  }
  return true;
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(TObject* /*Sender*/) {
  const std::string barra = Trim(DBEdit4->Text());
  if (Cheque().State() == data::dsInsert && !barra.empty() && barra.size() != 30) {
    MessageDlg("Quantidade de caracteres inválida para o código de barras !", mtError, {mbOK});
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    Abort();
  }
  // A typed line that is no reading keeps the clerk in the field: it is neither taken nor saved.
  if (utiliza_leitor_cheque == 1 && !DBEdit4->ReadOnly && !barra.empty() && !LeCheque(barra)) {
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    Abort();
  }
  if (B_CodigoBarra->Enabled) {
    DBEdit4->ReadOnly = true;
    DBEdit4->Color = clBtnFace;
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(TObject* /*Sender*/) {
  DBEdit4->ReadOnly = false;
  DBEdit4->Color = clWindow;
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(TObject* /*Sender*/) {
  data::DataSet& cheque = Cheque();
  if (cheque.State() != data::dsInsert || cheque.FieldByName("VENCIMENTO_ORIGINAL").IsNull()) return;
  if (cheque.FieldByName("VENCIMENTO_ORIGINAL").AsDateTime() < Date()) {
    MessageDlg("Data de vencimento não pode ser menor que a data atual!", mtError, {mbOK});
    if (DBDateEdit1->CanFocus()) DBDateEdit1->SetFocus();
    return;
  }
  cheque.FieldByName("VENCIMENTO").SetValue(cheque.FieldByName("VENCIMENTO_ORIGINAL").Value());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(TObject* /*Sender*/) {
  const data::DataSet& cheque = Cheque();
  if (cheque.FieldByName("VENCIMENTO").IsNull() || cheque.FieldByName("VENCIMENTO").AsDateTime() >= Date()) return;
  MessageDlg("Data de vencimento não pode ser menor que a data atual!", mtError, {mbOK});
  if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(TObject* /*Sender*/) {
  data::DataSet& cheque = Cheque();
  if (!EmEdicao(cheque)) return;
  cheque.FieldByName("BANCO").SetValue(
      BuscaValor("korva_fin.banco", "nome", "codigo_banco", "", cheque.FieldByName("CODIGO_BANCO").Value()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit(TObject* /*Sender*/) {
  data::DataSet& cheque = Cheque();
  if (!EmEdicao(cheque)) return;
  cheque.FieldByName("DESCRICAO_ESPECIE")
      .SetValue(BuscaValor("korva_fin.especie_titulo", "Descricao", "Codigo_Especie", "",
                           cheque.FieldByName("CODIGO_ESPECIE").Value()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::Grava() {
  try {
    TF_DetailGrid2::Grava();
  } catch (const EDatabaseError& erro) {
    // The register's key on bank, agency, account and number: read under the save's lock, so
    // that of two clerks saving one cheque at once the later one is told here.
    if (erro.ErrorCode() != 1 || erro.Message().find("cheque_pre") == std::string::npos) throw;
    data::DataSet& cheque = Cheque();
    const auto texto = [&cheque](const char* campo) { return Trim(cheque.FieldByName(campo).AsString()); };
    const Variant recebido = ValorSQL(
        "SELECT COUNT(*) FROM korva_fin.cheque_pre C, korva_fin.link_recebimento_cheque L "
        "WHERE L.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE AND C.CODIGO_BANCO = :banco "
        "AND C.CODIGO_AGENCIA = :agencia AND C.NUMERO_CONTA = :conta AND C.NUMERO_CHEQUE = :numero",
        {{"banco", cheque.FieldByName("CODIGO_BANCO").Value()},
         {"agencia", cheque.FieldByName("CODIGO_AGENCIA").Value()},
         {"conta", cheque.FieldByName("NUMERO_CONTA").Value()},
         {"numero", cheque.FieldByName("NUMERO_CHEQUE").Value()}});
    MessageDlg("O cheque " + texto("NUMERO_CHEQUE") + " do banco " + texto("CODIGO_BANCO") + ", agência " +
                   texto("CODIGO_AGENCIA") + ", conta " + texto("NUMERO_CONTA") + " já está cadastrado" +
                   (recebido.AsInteger() > 0 ? " em outro recebimento."
                                             : ", ainda sem recebimento (de outro recebimento em andamento ou "
                                               "não concluído)."),
               mtWarning, {mbOK});
    Abort();
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(TObject* Sender) {
  TF_DetailGrid2::B_GravaClick(Sender);
  LabelCliente->Caption = "";
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(TObject* Sender) {
  dialogo_.operacao = "N";
  mostra_valor = false;
  TF_DetailGrid2::B_NovoClick(Sender);
  LabelCliente->Caption = "";
}

}  // namespace korva::finance
