#pragma once
// TF_Recebimento_Titulo_Cheque_Detalhe ("Detalhe Recebimento Cheque"): the editor of one post-dated
// cheque of a receipt, on the receipt screen's Q_Cheque_Pre; saving writes the cheque at once. A
// CMC-7 cheque reader, when the installation uses one, fills bank, agency, account and cheque number
// from the 30-digit line: read on the workstation's serial port (framed by STX "<" and ":" ETX) or
// typed into the barcode field by a keyboard reader.
#include <string>

#include "frame/bases/detail_grid2.h"
#include "platform/data/query.h"
#include "platform/os/serial_port.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"
#include "platform/ui/timer.h"

namespace korva::finance {

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Cheque;

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Recebimento_Titulo_Cheque_Detalhe, TF_DetailGrid2)

 public:
  TF_Recebimento_Titulo_Cheque_Detalhe(TComponent* owner, TF_Recebimento_Titulo& tela,
                                       TF_Recebimento_Titulo_Cheque& dialogo);
  ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

  TDBEdit* DBEdit1;  // CODIGO_BANCO
  TSpeedButton* b_banco;
  TDBText* DBText_Banco;
  TDBEdit* DBEdit7;   // CODIGO_AGENCIA
  TDBEdit* DBEdit2;   // NUMERO_CONTA
  TDBEdit* DBEdit3;   // NUMERO_CHEQUE
  TDBEdit* DBEdit9;   // VALOR
  TDBEdit* DBEdit5;   // PORTADOR
  TDBEdit* DBEdit12;  // CODIGO_ESPECIE
  TSpeedButton* B_Especie;
  TDBText* DBText_Especie;
  TDBEdit* DBEdit4;  // CODIGO_BARRA
  TSpeedButton* B_CodigoBarra;
  TDBEdit* DBDateEdit1;  // VENCIMENTO_ORIGINAL
  TDBEdit* DBDateEdit2;  // VENCIMENTO
  TDBEdit* DBEdit_Cliente;
  TLabel* LabelCliente;
  TLabel* LabelEmpenho;  // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit_Empenho;
  TLabel* LabelNomeEmpenho;
  TSpeedButton* B_Porta;  // "Configurar"
  TPanel* ComLed1;        // the reader's connection lamp
  TTimer* TimerLeitor;    // takes the bytes the reader sent

  os::SerialPort ComPort;
  os::PacketSplitter ComDataPacket1{std::string("\x02<"), std::string(":\x03")};
  data::Query Q_ParametroPerifericos;

  int utiliza_leitor_cheque = 0;
  bool mostra_valor = false;  // propose the titles' whole net value as the cheque's value
  std::string Tipo_Leitor;

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  // The frame's save; a cheque already in the register (the same bank, agency, account and
  // number, stored by another clerk or by a receipt that was not concluded) is told and the
  // cheque stays in edit.
  void Grava() override;
  // Opens the workstation's serial reader; false (after the message) when it cannot be opened.
  bool ConfiguraLeitor();
  void B_PortaClick(TObject* Sender);
  void TimerLeitorTimer(TObject* Sender);
  // Fills the cheque from a CMC-7 line; false (after its message) when the line is no reading.
  bool LeCheque(const std::string& texto);
  void DBEdit4Exit(TObject* Sender);
  void B_CodigoBarraClick(TObject* Sender);
  void DBDateEdit1Exit(TObject* Sender);
  void DBDateEdit2Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit12Exit(TObject* Sender);

 private:
  TDBEdit* Campo(const std::string& name, const std::string& field, const std::string& caption);
  void Pesquisa(TDBEdit* edit, const std::string& sql, int resultado, bool palavra);
  void Ligado(bool conectado);
  data::DataSet& Cheque() const;
  TF_Recebimento_Titulo& tela_;
  TF_Recebimento_Titulo_Cheque& dialogo_;
};

}  // namespace korva::finance
